#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/BalancePeriodOverrideConfigRelation.h"

#define ORVANE_DB_ROW_BalancePeriod(FIELD, LINK)                                                                        \
    LINK(One, OverrideConfig, OverrideConfig, BalanceHandlingConfiguration, BalancePeriodOverrideConfigRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(BalancePeriod, Entity, 195, ORVANE_DB_ROW_BalancePeriod, )

} // namespace orvane::db
