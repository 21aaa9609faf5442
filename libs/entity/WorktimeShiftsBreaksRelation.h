#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeShiftsBreaksRelation, 154, WorktimeShift, Breaktime, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
