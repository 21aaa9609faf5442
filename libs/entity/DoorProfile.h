#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/DoorProfileDoorRelation.h"
#include "libs/entity/DoorProfileDoorTimelineRelation.h"

#define ORVANE_DB_ROW_DoorProfile(FIELD, LINK)                                                       \
    FIELD(QString, Name)                                                                             \
    FIELD(int, Number)                                                                               \
    FIELD(int, Color)                                                                                \
    FIELD(bool, IsBuiltIn)                                                                           \
    LINK(Many, Doors, Door, Door, DoorProfileDoorRelation, First)                                    \
    LINK(Many, TimelineGroups, TimelineGroup, TimelineGroup, DoorProfileDoorTimelineRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(DoorProfile, Entity, 25, ORVANE_DB_ROW_DoorProfile, )

} // namespace orvane::db
