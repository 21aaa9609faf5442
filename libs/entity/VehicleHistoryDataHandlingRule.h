#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/AbstractDataHandlingRule.h"

#define ORVANE_DB_ROW_VehicleHistoryDataHandlingRule(FIELD, LINK) \
    FIELD(int, AffectedVehicles)

namespace orvane::db {

ORVANE_DB_ENTITY(VehicleHistoryDataHandlingRule, AbstractDataHandlingRule, 244, ORVANE_DB_ROW_VehicleHistoryDataHandlingRule, )

} // namespace orvane::db
