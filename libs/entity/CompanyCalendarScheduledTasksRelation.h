#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CompanyCalendarScheduledTasksRelation, 471, CompanyCalendar, ScheduledTask, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
