#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/UserCalendarEntryAbstract.h"

#define ORVANE_DB_ROW_CalendarDayOffEntry(FIELD, LINK) \
    FIELD(int, AccountedTime)

namespace orvane::db {

ORVANE_DB_ENTITY(CalendarDayOffEntry, UserCalendarEntryAbstract, 79, ORVANE_DB_ROW_CalendarDayOffEntry, )

} // namespace orvane::db
