#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(BalancePeriodDayOffLimitCorrectionsRelation, 333, BalancePeriod, DayOffLimitCorrection, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
