#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/Timeline.h"

namespace orvane::db {

ORVANE_DB_ENTITY(WorkTimeline, Timeline, 76, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
