#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_UserCalendarLockerUserRelation(FIELD, LINK) \
    FIELD(QDateTime, Timestamp)

namespace orvane::db {

ORVANE_DB_RELATION(UserCalendarLockerUserRelation, 357, User, UserCalendarLocking, ORVANE_DB_ROW_UserCalendarLockerUserRelation)

} // namespace orvane::db
