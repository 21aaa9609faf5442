#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(AccessGroupPrivilegesRelation, 11, AccessGroup, AccessPrivilege, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
