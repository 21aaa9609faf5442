#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(Truck_VehicleGroupTrucksRelation, 282, Truck_VehicleGroup, Truck_Truck, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
