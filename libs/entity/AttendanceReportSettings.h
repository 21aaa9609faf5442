#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/WorkTimelineGroupAttendanceReportSettingsRelation.h"

#define ORVANE_DB_ROW_AttendanceReportSettings(FIELD, LINK)                                                                         \
    FIELD(int, DataSource)                                                                                                          \
    LINK(Many, WorkTimelineGroups, WorkTimelineGroup, WorkTimelineGroup, WorkTimelineGroupAttendanceReportSettingsRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(AttendanceReportSettings, Entity, 149, ORVANE_DB_ROW_AttendanceReportSettings, )

} // namespace orvane::db
