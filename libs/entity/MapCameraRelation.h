#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(MapCameraRelation, 161, Map, Camera, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
