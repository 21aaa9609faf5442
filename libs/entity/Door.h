#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/DoorCameraRelation.h"
#include "libs/entity/DoorFirstCardUsersRelation.h"
#include "libs/entity/DoorProfileDoorRelation.h"
#include "libs/entity/DoorReaderRelation.h"
#include "libs/entity/InterlockConfigDoorsRelation.h"
#include "libs/entity/MapDoorRelation.h"
#include "libs/entity/ZoneDoorRelation.h"

#define ORVANE_DB_ROW_Door(FIELD, LINK)                                                                 \
    FIELD(QString, Name)                                                                                \
    FIELD(bool, IsUsableByVehicle)                                                                      \
    FIELD(int, Kind)                                                                                    \
    FIELD(int, PrimaryRelayCode)                                                                        \
    FIELD(int, DefaultAlerts)                                                                           \
    FIELD(bool, HasSensor)                                                                              \
    FIELD(int, AlertsMask)                                                                              \
    FIELD(int, LongDoorTime)                                                                            \
    FIELD(int, RelayDelay)                                                                              \
    FIELD(int, RelayDelayHandicap)                                                                      \
    FIELD(int, SecondaryRelayCode)                                                                      \
    FIELD(bool, HasBuiltInSensor)                                                                       \
    FIELD(bool, DefaultPassThroughDetectionEnabled)                                                     \
    FIELD(bool, IsPassThroughDetectionEnabled)                                                          \
    FIELD(int, CustomPassThroughDetectionTimer)                                                         \
    FIELD(QString, UniqueName)                                                                          \
    LINK(Many, Readers, Reader, Reader, DoorReaderRelation, First)                                      \
    LINK(Many, Zones, Zone, AccessZone, ZoneDoorRelation, Second)                                       \
    LINK(Many, InterlockConfig, InterlockConfig, InterlockConfig, InterlockConfigDoorsRelation, Second) \
    LINK(Many, Cameras, Camera, Camera, DoorCameraRelation, First)                                      \
    LINK(Many, FirstCardUsers, FirstCardUser, User, DoorFirstCardUsersRelation, First)                  \
    LINK(Many, DoorProfiles, DoorProfile, DoorProfile, DoorProfileDoorRelation, Second)                 \
    LINK(One, Map, Map, Map, MapDoorRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(Door, Entity, 24, ORVANE_DB_ROW_Door, )

} // namespace orvane::db
