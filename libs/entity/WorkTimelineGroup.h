#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/TimelineGroup.h"
#include "libs/entity/WorkTimelineGroupArrivalReaderRelation.h"
#include "libs/entity/WorkTimelineGroupArrivalTerminalRelation.h"
#include "libs/entity/WorkTimelineGroupAttendanceReportSettingsRelation.h"
#include "libs/entity/WorkTimelineGroupLeaveReaderRelation.h"
#include "libs/entity/WorkTimelineGroupLeaveTerminalRelation.h"
#include "libs/entity/WorktimeProfileTimelinesRelation.h"

#define ORVANE_DB_ROW_WorkTimelineGroup(FIELD, LINK)                                                                                                  \
    FIELD(int, AbsentThreshold)                                                                                                                       \
    LINK(One, WorktimeShift, WorktimeShift, WorktimeShift, WorktimeProfileTimelinesRelation, Second)                                                  \
    LINK(One, AttendanceReportSettings, AttendanceReportSettings, AttendanceReportSettings, WorkTimelineGroupAttendanceReportSettingsRelation, First) \
    LINK(Many, ArrivalReaders, ArrivalReader, Reader, WorkTimelineGroupArrivalReaderRelation, Second)                                                 \
    LINK(Many, ArrivalTerminals, ArrivalTerminal, WorktimeTerminal, WorkTimelineGroupArrivalTerminalRelation, Second)                                 \
    LINK(Many, LeaveReaders, LeaveReader, Reader, WorkTimelineGroupLeaveReaderRelation, Second)                                                       \
    LINK(Many, LeaveTerminals, LeaveTerminal, WorktimeTerminal, WorkTimelineGroupLeaveTerminalRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(WorkTimelineGroup, TimelineGroup, 115, ORVANE_DB_ROW_WorkTimelineGroup, )

} // namespace orvane::db
