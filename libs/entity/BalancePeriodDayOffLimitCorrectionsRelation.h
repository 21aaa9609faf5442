#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_BalancePeriodDayOffLimitCorrectionsRelation(FIELD, HANDLE) \
    FIELD(int, Origination)

namespace orvane::db {

ORVANE_DB_RELATION(BalancePeriodDayOffLimitCorrectionsRelation, 333, BalancePeriod, DayOffLimitCorrection, ORVANE_DB_ROW_BalancePeriodDayOffLimitCorrectionsRelation)

inline void setRelationValues(BalancePeriodDayOffLimitCorrectionsRelation& relation, int origination)
{
    relation.setOrigination(origination);
}

} // namespace orvane::db
