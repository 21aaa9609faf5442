#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/Truck_VehicleGroupAccessGroupsRelation.h"
#include "libs/entity/Truck_VehicleGroupPrivilegesRelation.h"
#include "libs/entity/Truck_VehicleGroupTrucksRelation.h"
#include "libs/entity/Truck_VehicleGroupUsersRelation.h"

#define ORVANE_DB_ROW_Truck_VehicleGroup(FIELD, LINK)                                                           \
    FIELD(QString, Name)                                                                                        \
    LINK(Many, Trucks, Truck, Truck_Truck, Truck_VehicleGroupTrucksRelation, First)                             \
    LINK(Many, AccessGroups, AccessGroup, AccessGroup, Truck_VehicleGroupAccessGroupsRelation, First)           \
    LINK(Many, Users, User, User, Truck_VehicleGroupUsersRelation, First)                                       \
    LINK(Many, AccessPrivileges, AccessPrivilege, AccessPrivilege, Truck_VehicleGroupPrivilegesRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(Truck_VehicleGroup, Entity, 170, ORVANE_DB_ROW_Truck_VehicleGroup, )

} // namespace orvane::db
