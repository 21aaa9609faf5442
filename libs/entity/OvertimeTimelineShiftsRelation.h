#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_OvertimeTimelineShiftsRelation(FIELD, HANDLE) \
    HANDLE(Shifts, Second)

namespace orvane::db {

ORVANE_DB_RELATION(OvertimeTimelineShiftsRelation, 352, OvertimeTimeline, WorktimeShift, ORVANE_DB_ROW_OvertimeTimelineShiftsRelation)

} // namespace orvane::db
