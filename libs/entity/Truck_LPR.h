#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(Truck_LPR, Entity, 1016, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
