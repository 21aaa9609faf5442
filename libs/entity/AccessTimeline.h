#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/Timeline.h"

namespace orvane::db {

ORVANE_DB_ENTITY(AccessTimeline, Timeline, 189, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
