#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeProfileBalancePeriodRelation, 342, WorktimeProfile, BalancePeriod, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
