#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(UserPrivilegesRelation, 146, User, AccessPrivilege, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
