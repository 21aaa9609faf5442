#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(GuestTypePrivilegesRelation, 1028, GuestType, AccessPrivilege, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
