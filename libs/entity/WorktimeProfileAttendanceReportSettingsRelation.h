#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeProfileAttendanceReportSettingsRelation, 227, WorktimeProfile, AttendanceReportSettings, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
