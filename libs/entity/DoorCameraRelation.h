#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DoorCameraRelation(FIELD, HANDLE) \
    FIELD(int, Direction)                               \
    HANDLE(Cameras, Second)

namespace orvane::db {

ORVANE_DB_RELATION(DoorCameraRelation, 160, Door, Camera, ORVANE_DB_ROW_DoorCameraRelation)

} // namespace orvane::db
