#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(TimelineGroupTimelinesRelation, 133, TimelineGroup, Timeline, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
