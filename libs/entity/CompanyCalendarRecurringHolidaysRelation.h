#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CompanyCalendarRecurringHolidaysRelation, 470, CompanyCalendar, RecurringHoliday, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
