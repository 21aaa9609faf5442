#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(VideoRecorder, Entity, 142, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
