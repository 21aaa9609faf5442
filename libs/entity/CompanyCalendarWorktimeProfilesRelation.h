#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CompanyCalendarWorktimeProfilesRelation, 472, WorktimeProfile, CompanyCalendar, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
