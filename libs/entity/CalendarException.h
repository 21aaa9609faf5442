#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/CalendarDayTypeRelation.h"

#define ORVANE_DB_ROW_CalendarException(FIELD, LINK)                     \
    FIELD(QDate, Date)                                                   \
    FIELD(int, ExceptionType)                                            \
    LINK(One, DayType, DayType, DayType, CalendarDayTypeRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(CalendarException, Entity, 18, ORVANE_DB_ROW_CalendarException, )

} // namespace orvane::db
