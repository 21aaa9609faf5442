#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_WorkTimelineGroupArrivalTerminalRelation(FIELD, HANDLE) \
    HANDLE(ArrivalTerminals, First)

namespace orvane::db {

ORVANE_DB_RELATION(WorkTimelineGroupArrivalTerminalRelation, 303, WorktimeTerminal, WorkTimelineGroup, ORVANE_DB_ROW_WorkTimelineGroupArrivalTerminalRelation)

} // namespace orvane::db
