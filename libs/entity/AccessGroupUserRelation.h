#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(AccessGroupUserRelation, 12, AccessGroup, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
