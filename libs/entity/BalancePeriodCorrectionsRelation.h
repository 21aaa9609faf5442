#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(BalancePeriodCorrectionsRelation, 332, BalancePeriod, WorktimeCorrection, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
