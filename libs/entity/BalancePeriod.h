#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/BalancePeriodOverrideConfigRelation.h"
#include "libs/entity/WorktimeProfileBalancePeriodRelation.h"

#define ORVANE_DB_ROW_BalancePeriod(FIELD, LINK)                                                                                          \
    FIELD(QDate, ClosingDate)                                                                                                             \
    FIELD(int, ClosingOrigin)                                                                                                             \
    LINK(One, OverrideConfig, OverrideConfig, BalanceHandlingConfiguration, BalancePeriodOverrideConfigRelation, First)                   \
    LINK(One, WorktimeProfile, WorktimeProfile, WorktimeProfile, WorktimeProfileBalancePeriodRelation, Second)                            \
    LINK(One, OverriddenBalanceConfig, OverriddenBalanceConfig, BalanceHandlingConfiguration, BalancePeriodOverrideConfigRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(BalancePeriod, Entity, 195, ORVANE_DB_ROW_BalancePeriod, )

} // namespace orvane::db
