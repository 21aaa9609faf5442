#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(BalanceHandlingConfigDayOffTypeRelation, 330, BalanceHandlingConfiguration, DayOffType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
