#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/Timeline.h"

#define ORVANE_DB_ROW_DoorTimeline(FIELD, LINK) \
    FIELD(int, Operation)

namespace orvane::db {

ORVANE_DB_ENTITY(DoorTimeline, Timeline, 68, ORVANE_DB_ROW_DoorTimeline, )

} // namespace orvane::db
