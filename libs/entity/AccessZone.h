#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/ActivityCodeAssignmentZoneRelation.h"
#include "libs/entity/ManagedCompanyZonesRelation.h"
#include "libs/entity/MulticardConfigZoneRelation.h"
#include "libs/entity/ZoneDoorRelation.h"
#include "libs/entity/ZonePrivilegesRelation.h"

#define ORVANE_DB_ROW_AccessZone(FIELD, LINK)                                                                   \
    FIELD(QString, Name)                                                                                        \
    FIELD(bool, IsAttendanceException)                                                                          \
    FIELD(bool, IsProtected)                                                                                    \
    LINK(Many, Doors, Door, Door, ZoneDoorRelation, First)                                                      \
    LINK(Many, ManagedCompanies, ManagedCompanie, ManagedCompany, ManagedCompanyZonesRelation, Second)          \
    LINK(Many, AccessPrivileges, AccessPrivilege, AccessPrivilege, ZonePrivilegesRelation, First)               \
    LINK(One, MulticardConfig, MulticardConfig, MulticardConfig, MulticardConfigZoneRelation, Second)           \
    LINK(Many, ActivityCodes, ActivityCode, ActivityCodeAssignment, ActivityCodeAssignmentZoneRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(AccessZone, Entity, 4, ORVANE_DB_ROW_AccessZone, )

} // namespace orvane::db
