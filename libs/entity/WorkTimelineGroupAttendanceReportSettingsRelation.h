#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorkTimelineGroupAttendanceReportSettingsRelation, 341, WorkTimelineGroup, AttendanceReportSettings, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
