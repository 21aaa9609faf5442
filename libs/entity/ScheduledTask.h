#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/CompanyCalendarScheduledTasksRelation.h"

#define ORVANE_DB_ROW_ScheduledTask(FIELD, LINK)                                                                \
    FIELD(QDateTime, BaseDateTime)                                                                              \
    FIELD(int, Weekdays)                                                                                        \
    LINK(One, CompanyCalendar, CompanyCalendar, CompanyCalendar, CompanyCalendarScheduledTasksRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(ScheduledTask, Entity, 54, ORVANE_DB_ROW_ScheduledTask, )

} // namespace orvane::db
