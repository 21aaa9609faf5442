#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_GuestTypeUsersRelation(FIELD, HANDLE) \
    HANDLE(Guests, Second)

namespace orvane::db {

ORVANE_DB_RELATION(GuestTypeUsersRelation, 1010, GuestType, User, ORVANE_DB_ROW_GuestTypeUsersRelation)

} // namespace orvane::db
