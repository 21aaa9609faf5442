#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_AdminGroupRelation(FIELD, LINK) \
    FIELD(bool, IsSuspended)

namespace orvane::db {

ORVANE_DB_RELATION(AdminGroupRelation, 21, AdminGroup, Administrator, ORVANE_DB_ROW_AdminGroupRelation)

} // namespace orvane::db
