#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeWebConfigAllowedDayOffsRelation, 373, WorktimeWebConfig, DayOffType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
