#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CompanyCalendarCalendarExceptionsRelation, 467, CompanyCalendar, CalendarException, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
