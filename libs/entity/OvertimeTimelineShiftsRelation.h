#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(OvertimeTimelineShiftsRelation, 352, OvertimeTimeline, WorktimeShift, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
