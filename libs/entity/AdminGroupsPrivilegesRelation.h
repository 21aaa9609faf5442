#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(AdminGroupsPrivilegesRelation, 22, AdminGroup, AdminPrivilege, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
