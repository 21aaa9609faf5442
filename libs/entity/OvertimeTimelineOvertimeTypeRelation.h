#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(OvertimeTimelineOvertimeTypeRelation, 102, OvertimeTimeline, OvertimeType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
