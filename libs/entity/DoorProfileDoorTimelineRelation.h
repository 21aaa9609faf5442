#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(DoorProfileDoorTimelineRelation, 1026, DoorProfile, TimelineGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
