#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeProfileTimelinesRelation, 153, WorktimeShift, WorkTimelineGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
