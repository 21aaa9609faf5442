#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(DisasterPlansThreatCodeReaderRelation, 252, DisasterPlan, Reader, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
