#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/UserCalendarLockerAdminRelation.h"
#include "libs/entity/UserCalendarLockerUserRelation.h"
#include "libs/entity/UserCalendarLockingsRelation.h"

#define ORVANE_DB_ROW_UserCalendarLocking(FIELD, LINK)                                          \
    FIELD(QDate, FromDate)                                                                      \
    LINK(One, UserCalendar, UserCalendar, UserCalendar, UserCalendarLockingsRelation, Second)   \
    LINK(One, LockerAdmin, LockerAdmin, Administrator, UserCalendarLockerAdminRelation, Second) \
    LINK(One, LockerUser, LockerUser, User, UserCalendarLockerUserRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(UserCalendarLocking, Entity, 200, ORVANE_DB_ROW_UserCalendarLocking, )

} // namespace orvane::db
