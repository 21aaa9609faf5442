#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CameraAdministratorRelation, 1002, Camera, Administrator, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
