#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(DayOffLimitCorrectionDayOffTypeRelation, 337, DayOffLimitCorrection, DayOffType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
