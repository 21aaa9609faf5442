#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/Truck_TruckPrivilegesRelation.h"
#include "libs/entity/Truck_TruckUsersRelation.h"
#include "libs/entity/Truck_VehicleGroupTrucksRelation.h"

#define ORVANE_DB_ROW_Truck_Truck(FIELD, LINK)                                                           \
    FIELD(bool, IsGuest)                                                                                 \
    FIELD(QString, Manufacturer)                                                                         \
    FIELD(QString, Model)                                                                                \
    FIELD(QString, CustomName)                                                                           \
    FIELD(QString, Owner)                                                                                \
    FIELD(QString, LicensePlate)                                                                         \
    LINK(Many, VehicleGroup, VehicleGroup, Truck_VehicleGroup, Truck_VehicleGroupTrucksRelation, Second) \
    LINK(Many, Users, User, User, Truck_TruckUsersRelation, First)                                       \
    LINK(Many, AccessPrivileges, AccessPrivilege, AccessPrivilege, Truck_TruckPrivilegesRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(Truck_Truck, Entity, 146, ORVANE_DB_ROW_Truck_Truck, )

} // namespace orvane::db
