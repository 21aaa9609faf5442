#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeProfileAllowanceRelation, 150, WorktimeProfile, OvertimeTimelineGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
