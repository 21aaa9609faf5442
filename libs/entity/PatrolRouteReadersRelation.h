#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_PatrolRouteReadersRelation(FIELD, HANDLE) \
    HANDLE(Readers, Second)                                     \
    HANDLE(PatrolRoutes, First)

namespace orvane::db {

ORVANE_DB_RELATION(PatrolRouteReadersRelation, 108, PatrolRoute, Reader, ORVANE_DB_ROW_PatrolRouteReadersRelation)

} // namespace orvane::db
