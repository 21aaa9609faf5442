#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_BalanceHandlingConfigDayOffTypeRelation(FIELD, HANDLE) \
    HANDLE(ConvertDayOffTypes, Second)

namespace orvane::db {

ORVANE_DB_RELATION(BalanceHandlingConfigDayOffTypeRelation, 330, BalanceHandlingConfiguration, DayOffType, ORVANE_DB_ROW_BalanceHandlingConfigDayOffTypeRelation)

} // namespace orvane::db
