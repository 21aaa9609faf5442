#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_MapCameraRelation(FIELD, LINK) \
    FIELD(int, Orientation)                          \
    FIELD(int, FieldOfView)

namespace orvane::db {

ORVANE_DB_RELATION(MapCameraRelation, 161, Map, Camera, ORVANE_DB_ROW_MapCameraRelation)

} // namespace orvane::db
