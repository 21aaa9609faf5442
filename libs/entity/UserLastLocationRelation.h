#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_UserLastLocationRelation(FIELD, HANDLE) \
    HANDLE(User, Second)

namespace orvane::db {

ORVANE_DB_RELATION(UserLastLocationRelation, 144, UserLastLocation, User, ORVANE_DB_ROW_UserLastLocationRelation)

} // namespace orvane::db
