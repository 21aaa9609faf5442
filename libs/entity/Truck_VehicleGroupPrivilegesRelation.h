#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(Truck_VehicleGroupPrivilegesRelation, 280, Truck_VehicleGroup, AccessPrivilege, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
