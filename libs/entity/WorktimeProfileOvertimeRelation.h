#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_WorktimeProfileOvertimeRelation(FIELD, HANDLE) \
    HANDLE(Overtimes, Second)

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeProfileOvertimeRelation, 151, WorktimeProfile, OvertimeTimelineGroup, ORVANE_DB_ROW_WorktimeProfileOvertimeRelation)

} // namespace orvane::db
