#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_TimelineGroupTimelinesRelation(FIELD, HANDLE) \
    HANDLE(Timelines, Second)

namespace orvane::db {

ORVANE_DB_RELATION(TimelineGroupTimelinesRelation, 133, TimelineGroup, Timeline, ORVANE_DB_ROW_TimelineGroupTimelinesRelation)

} // namespace orvane::db
