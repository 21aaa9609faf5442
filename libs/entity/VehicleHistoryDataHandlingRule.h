#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/AbstractDataHandlingRule.h"

namespace orvane::db {

ORVANE_DB_ENTITY(VehicleHistoryDataHandlingRule, AbstractDataHandlingRule, 244, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
