#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(PatrolRouteTraversalsRelation, 1051, PatrolRoute, PatrolRouteTraversal, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
