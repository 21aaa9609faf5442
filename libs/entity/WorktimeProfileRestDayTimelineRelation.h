#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeProfileRestDayTimelineRelation, 344, WorktimeProfile, WorkTimelineGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
