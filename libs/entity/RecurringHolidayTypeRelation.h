#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(RecurringHolidayTypeRelation, 200, RecurringHoliday, DayType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
