#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ZonePrivilegesRelation, 158, AccessZone, AccessPrivilege, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
