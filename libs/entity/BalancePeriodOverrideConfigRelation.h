#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(BalancePeriodOverrideConfigRelation, 334, BalancePeriod, BalanceHandlingConfiguration, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
