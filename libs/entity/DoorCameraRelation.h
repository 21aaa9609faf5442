#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DoorCameraRelation(FIELD, LINK) \
    FIELD(int, Direction)

namespace orvane::db {

ORVANE_DB_RELATION(DoorCameraRelation, 1006, Door, Camera, ORVANE_DB_ROW_DoorCameraRelation)

} // namespace orvane::db
