#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/AbstractDataHandlingRule.h"

#define ORVANE_DB_ROW_UnusedVehicleDataHandlingRule(FIELD, LINK) \
    FIELD(int, AffectedVehicles)

namespace orvane::db {

ORVANE_DB_ENTITY(UnusedVehicleDataHandlingRule, AbstractDataHandlingRule, 243, ORVANE_DB_ROW_UnusedVehicleDataHandlingRule, )

} // namespace orvane::db
