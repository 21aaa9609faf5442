#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(Truck_VehicleGroupUsersRelation, 283, Truck_VehicleGroup, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
