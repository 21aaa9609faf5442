#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_UserCalendarEntriesRelation(FIELD, HANDLE) \
    HANDLE(CalendarEntries, Second)

namespace orvane::db {

ORVANE_DB_RELATION(UserCalendarEntriesRelation, 138, UserCalendar, UserCalendarEntryAbstract, ORVANE_DB_ROW_UserCalendarEntriesRelation)

} // namespace orvane::db
