#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/CompanyCalendarCalendarExceptionsRelation.h"
#include "libs/entity/CompanyCalendarRecurringHolidaysRelation.h"

#define ORVANE_DB_ROW_CompanyCalendar(FIELD, LINK)                                                                         \
    FIELD(QString, Name)                                                                                                   \
    FIELD(bool, IsBuiltIn)                                                                                                 \
    FIELD(int, FirstDayOfWeek)                                                                                             \
    FIELD(int, WorkingDaysMap)                                                                                             \
    LINK(Many, CalendarExceptions, CalendarException, CalendarException, CompanyCalendarCalendarExceptionsRelation, First) \
    LINK(Many, RecurringHolidays, RecurringHoliday, RecurringHoliday, CompanyCalendarRecurringHolidaysRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(CompanyCalendar, Entity, 264, ORVANE_DB_ROW_CompanyCalendar, )

} // namespace orvane::db
