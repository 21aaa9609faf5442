#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/TimelineGroupTimelinesRelation.h"

#define ORVANE_DB_ROW_TimelineGroup(FIELD, LINK)                                     \
    FIELD(int, Weekdays)                                                             \
    FIELD(int, Number)                                                               \
    LINK(Many, Timelines, Timeline, Timeline, TimelineGroupTimelinesRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(TimelineGroup, Entity, 60, ORVANE_DB_ROW_TimelineGroup, 115, 116)

} // namespace orvane::db
