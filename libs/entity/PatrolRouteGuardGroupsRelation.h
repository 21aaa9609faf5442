#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_PatrolRouteGuardGroupsRelation(FIELD, HANDLE) \
    HANDLE(GuardGroups, Second)

namespace orvane::db {

ORVANE_DB_RELATION(PatrolRouteGuardGroupsRelation, 106, PatrolRoute, AccessGroup, ORVANE_DB_ROW_PatrolRouteGuardGroupsRelation)

} // namespace orvane::db
