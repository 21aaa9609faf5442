#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ACUPowerSupplyRelation, 1000, ACU, PowerSupplyUnit, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
