#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_WorktimeProfileBalancePeriodRelation(FIELD, HANDLE) \
    HANDLE(BalancePeriods, Second)

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeProfileBalancePeriodRelation, 342, WorktimeProfile, BalancePeriod, ORVANE_DB_ROW_WorktimeProfileBalancePeriodRelation)

} // namespace orvane::db
