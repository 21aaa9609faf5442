#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_WorktimeProfileShiftsRelation(FIELD, HANDLE) \
    HANDLE(Shifts, Second)

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeProfileShiftsRelation, 152, WorktimeProfile, WorktimeShift, ORVANE_DB_ROW_WorktimeProfileShiftsRelation)

} // namespace orvane::db
