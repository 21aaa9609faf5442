#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_WorkTimelineGroupLeaveTerminalRelation(FIELD, HANDLE) \
    HANDLE(LeaveTerminals, First)

namespace orvane::db {

ORVANE_DB_RELATION(WorkTimelineGroupLeaveTerminalRelation, 304, WorktimeTerminal, WorkTimelineGroup, ORVANE_DB_ROW_WorkTimelineGroupLeaveTerminalRelation)

} // namespace orvane::db
