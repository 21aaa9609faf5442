#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_WorktimeShiftsBreaksRelation(FIELD, HANDLE) \
    HANDLE(Breaktimes, Second)

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeShiftsBreaksRelation, 154, WorktimeShift, Breaktime, ORVANE_DB_ROW_WorktimeShiftsBreaksRelation)

} // namespace orvane::db
