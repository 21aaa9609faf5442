#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_AdminGroupRelation(FIELD, HANDLE) \
    FIELD(bool, IsSuspended)                            \
    HANDLE(AdminGroups, Second)

namespace orvane::db {

ORVANE_DB_RELATION(AdminGroupRelation, 21, Administrator, AdminGroup, ORVANE_DB_ROW_AdminGroupRelation)

} // namespace orvane::db
