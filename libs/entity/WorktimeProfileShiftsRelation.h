#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeProfileShiftsRelation, 152, WorktimeProfile, WorktimeShift, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
