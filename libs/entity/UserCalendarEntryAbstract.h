#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/UserCalendarEntriesRelation.h"

#define ORVANE_DB_ROW_UserCalendarEntryAbstract(FIELD, LINK)                                 \
    FIELD(QDate, Date)                                                                       \
    LINK(One, UserCalendar, UserCalendar, UserCalendar, UserCalendarEntriesRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(UserCalendarEntryAbstract, Entity, 75, ORVANE_DB_ROW_UserCalendarEntryAbstract, 79, 80, 96, 190, 202, 231)

} // namespace orvane::db
