#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/UserCalendarEntriesRelation.h"

#define ORVANE_DB_ROW_UserCalendar(FIELD, LINK)                                                                \
    LINK(Many, CalendarEntries, CalendarEntrie, UserCalendarEntryAbstract, UserCalendarEntriesRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(UserCalendar, Entity, 74, ORVANE_DB_ROW_UserCalendar, )

} // namespace orvane::db
