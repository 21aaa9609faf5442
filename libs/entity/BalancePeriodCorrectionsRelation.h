#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_BalancePeriodCorrectionsRelation(FIELD, HANDLE) \
    FIELD(int, Origination)

namespace orvane::db {

ORVANE_DB_RELATION(BalancePeriodCorrectionsRelation, 332, BalancePeriod, WorktimeCorrection, ORVANE_DB_ROW_BalancePeriodCorrectionsRelation)

inline void setRelationValues(BalancePeriodCorrectionsRelation& relation, int origination)
{
    relation.setOrigination(origination);
}

} // namespace orvane::db
