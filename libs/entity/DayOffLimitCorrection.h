#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/BalancePeriodDayOffLimitCorrectionsRelation.h"
#include "libs/entity/DayOffLimitCorrectionDayOffTypeRelation.h"

#define ORVANE_DB_ROW_DayOffLimitCorrection(FIELD, LINK)                                                        \
    LINK(One, BalancePeriod, BalancePeriod, BalancePeriod, BalancePeriodDayOffLimitCorrectionsRelation, Second) \
    LINK(One, DayOffType, DayOffType, DayOffType, DayOffLimitCorrectionDayOffTypeRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(DayOffLimitCorrection, Entity, 196, ORVANE_DB_ROW_DayOffLimitCorrection, )

} // namespace orvane::db
