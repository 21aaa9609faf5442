#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/MapACURelation.h"
#include "libs/entity/MapCameraRelation.h"
#include "libs/entity/MapDoorRelation.h"
#include "libs/entity/MapTerminalRelation.h"

#define ORVANE_DB_ROW_Map(FIELD, LINK)                                            \
    FIELD(QString, Name)                                                          \
    FIELD(QString, ImageUrl)                                                      \
    FIELD(double, ZoomLevel)                                                      \
    FIELD(int, DefaultColorization)                                               \
    FIELD(int, DefaultDoorSize)                                                   \
    LINK(Many, Doors, Door, Door, MapDoorRelation, First)                         \
    LINK(Many, Acus, Acu, ACU, MapACURelation, First)                             \
    LINK(Many, Cameras, Camera, Camera, MapCameraRelation, First)                 \
    LINK(Many, Terminals, Terminal, WorktimeTerminal, MapTerminalRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(Map, Entity, 39, ORVANE_DB_ROW_Map, )

} // namespace orvane::db
