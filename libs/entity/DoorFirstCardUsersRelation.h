#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(DoorFirstCardUsersRelation, 48, Door, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
