#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/RecurringHolidayTypeRelation.h"

#define ORVANE_DB_ROW_RecurringHoliday(FIELD, LINK)                           \
    FIELD(QString, Name)                                                      \
    FIELD(int, Priority)                                                      \
    FIELD(QDate, Date)                                                        \
    FIELD(QDateTime, ValidTo)                                                 \
    LINK(One, DayType, DayType, DayType, RecurringHolidayTypeRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(RecurringHoliday, Entity, 139, ORVANE_DB_ROW_RecurringHoliday, )

} // namespace orvane::db
