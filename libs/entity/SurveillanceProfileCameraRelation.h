#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(SurveillanceProfileCameraRelation, 164, SurveillanceProfile, Camera, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
