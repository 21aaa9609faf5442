#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(Truck_VehicleGroupAccessGroupsRelation, 284, Truck_VehicleGroup, AccessGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
