#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CompanyCalendarWorktimeTerminalsRelation, 473, WorktimeTerminal, CompanyCalendar, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
