#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(TimeProfileTimelineRelation, 131, TimeProfile, TimelineGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
