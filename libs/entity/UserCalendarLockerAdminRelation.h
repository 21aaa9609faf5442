#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_UserCalendarLockerAdminRelation(FIELD, LINK) \
    FIELD(QDateTime, Timestamp)

namespace orvane::db {

ORVANE_DB_RELATION(UserCalendarLockerAdminRelation, 356, Administrator, UserCalendarLocking, ORVANE_DB_ROW_UserCalendarLockerAdminRelation)

} // namespace orvane::db
