#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_PatrolRouteTraversalsRelation(FIELD, HANDLE) \
    HANDLE(Traversals, Second)

namespace orvane::db {

ORVANE_DB_RELATION(PatrolRouteTraversalsRelation, 1051, PatrolRoute, PatrolRouteTraversal, ORVANE_DB_ROW_PatrolRouteTraversalsRelation)

} // namespace orvane::db
