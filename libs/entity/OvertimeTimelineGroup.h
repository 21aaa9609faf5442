#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/TimelineGroup.h"

namespace orvane::db {

ORVANE_DB_ENTITY(OvertimeTimelineGroup, TimelineGroup, 116, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
