#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/Timeline.h"

#define ORVANE_DB_ROW_AccessTimeline(FIELD, LINK) \
    FIELD(int, Condition)                         \
    FIELD(int, FallbackOperation)

namespace orvane::db {

ORVANE_DB_ENTITY(AccessTimeline, Timeline, 189, ORVANE_DB_ROW_AccessTimeline, )

} // namespace orvane::db
