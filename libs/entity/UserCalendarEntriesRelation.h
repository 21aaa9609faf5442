#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(UserCalendarEntriesRelation, 1029, UserCalendar, UserCalendarEntryAbstract, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
