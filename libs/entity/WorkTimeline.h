#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/Timeline.h"

#define ORVANE_DB_ROW_WorkTimeline(FIELD, LINK) \
    FIELD(int, TimelineType)

namespace orvane::db {

ORVANE_DB_ENTITY(WorkTimeline, Timeline, 76, ORVANE_DB_ROW_WorkTimeline, )

} // namespace orvane::db
