#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/UserCalendarEntryAbstract.h"

namespace orvane::db {

ORVANE_DB_ENTITY(CalendarDelegacyEntry, UserCalendarEntryAbstract, 231, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
