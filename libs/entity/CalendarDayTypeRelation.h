#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CalendarDayTypeRelation, 199, CalendarException, DayType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
