#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/BalanceHandlingConfigDayOffTypeRelation.h"
#include "libs/entity/BalanceHandlingConfigOvertimeTypeRelation.h"

#define ORVANE_DB_ROW_BalanceHandlingConfiguration(FIELD, LINK)                                                           \
    LINK(Many, DayOffTypes, DayOffType, DayOffType, BalanceHandlingConfigDayOffTypeRelation, First)                       \
    LINK(Many, OvertimeTypes, OvertimeType, OvertimeType, BalanceHandlingConfigOvertimeTypeRelation, First)               \
    LINK(Many, ConvertDayOffTypes, ConvertDayOffType, DayOffType, BalanceHandlingConfigDayOffTypeRelation, First)         \
    LINK(Many, ConvertOvertimeTypes, ConvertOvertimeType, OvertimeType, BalanceHandlingConfigOvertimeTypeRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(BalanceHandlingConfiguration, Entity, 194, ORVANE_DB_ROW_BalanceHandlingConfiguration, )

} // namespace orvane::db
