#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/OvertimeTimelineOvertimeTypeRelation.h"
#include "libs/entity/OvertimeTimelineShiftsRelation.h"
#include "libs/entity/Timeline.h"

#define ORVANE_DB_ROW_OvertimeTimeline(FIELD, LINK)                                                  \
    LINK(One, OvertimeType, OvertimeType, OvertimeType, OvertimeTimelineOvertimeTypeRelation, First) \
    LINK(Many, Shifts, Shift, WorktimeShift, OvertimeTimelineShiftsRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(OvertimeTimeline, Timeline, 81, ORVANE_DB_ROW_OvertimeTimeline, )

} // namespace orvane::db
