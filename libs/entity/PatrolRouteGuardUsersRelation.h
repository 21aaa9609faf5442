#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_PatrolRouteGuardUsersRelation(FIELD, HANDLE) \
    HANDLE(GuardUsers, Second)

namespace orvane::db {

ORVANE_DB_RELATION(PatrolRouteGuardUsersRelation, 107, PatrolRoute, User, ORVANE_DB_ROW_PatrolRouteGuardUsersRelation)

} // namespace orvane::db
