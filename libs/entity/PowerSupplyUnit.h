#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_PowerSupplyUnit(FIELD, LINK) \
    FIELD(bool, IsOrvanePSU)

namespace orvane::db {

ORVANE_DB_ENTITY(PowerSupplyUnit, Entity, 128, ORVANE_DB_ROW_PowerSupplyUnit, )

} // namespace orvane::db
