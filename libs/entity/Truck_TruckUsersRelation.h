#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_Truck_TruckUsersRelation(FIELD, HANDLE) \
    FIELD(bool, IsPassenger)                                  \
    HANDLE(Users, Second)

namespace orvane::db {

ORVANE_DB_RELATION(Truck_TruckUsersRelation, 214, Truck_Truck, User, ORVANE_DB_ROW_Truck_TruckUsersRelation)

} // namespace orvane::db
