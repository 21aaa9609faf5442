#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(DoorCameraRelation, 1006, Door, Camera, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
