#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_Truck_LPRChannel(FIELD, LINK) \
    FIELD(int, AccessMode)

namespace orvane::db {

ORVANE_DB_ENTITY(Truck_LPRChannel, Entity, 1017, ORVANE_DB_ROW_Truck_LPRChannel, )

} // namespace orvane::db
