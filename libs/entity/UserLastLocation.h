#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/UserLastLocationRelation.h"

#define ORVANE_DB_ROW_UserLastLocation(FIELD, LINK)              \
    LINK(One, User, User, User, UserLastLocationRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(UserLastLocation, Entity, 64, ORVANE_DB_ROW_UserLastLocation, )

} // namespace orvane::db
