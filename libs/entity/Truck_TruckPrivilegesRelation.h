#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(Truck_TruckPrivilegesRelation, 279, Truck_Truck, AccessPrivilege, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
