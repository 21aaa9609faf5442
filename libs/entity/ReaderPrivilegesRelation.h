#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ReaderPrivilegesRelation, 121, Reader, AccessPrivilege, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
