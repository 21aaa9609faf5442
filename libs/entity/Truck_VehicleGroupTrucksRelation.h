#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_Truck_VehicleGroupTrucksRelation(FIELD, HANDLE) \
    HANDLE(VehicleGroup, First)

namespace orvane::db {

ORVANE_DB_RELATION(Truck_VehicleGroupTrucksRelation, 282, Truck_VehicleGroup, Truck_Truck, ORVANE_DB_ROW_Truck_VehicleGroupTrucksRelation)

} // namespace orvane::db
