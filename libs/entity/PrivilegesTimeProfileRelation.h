#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(PrivilegesTimeProfileRelation, 117, AccessPrivilege, TimeProfile, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
