#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeProfileOvertimeScheduleRelation, 447, WorktimeProfile, OvertimeSchedule, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
