#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(VideoRecorderCameraRelation, 1018, VideoRecorder, Camera, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
