#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(GuestTypeUsersRelation, 1010, GuestType, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
