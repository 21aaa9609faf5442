#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_WorktimeProfileAllowanceRelation(FIELD, HANDLE) \
    HANDLE(Allowances, Second)

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeProfileAllowanceRelation, 150, WorktimeProfile, OvertimeTimelineGroup, ORVANE_DB_ROW_WorktimeProfileAllowanceRelation)

} // namespace orvane::db
