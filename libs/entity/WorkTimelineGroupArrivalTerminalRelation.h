#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorkTimelineGroupArrivalTerminalRelation, 303, WorktimeTerminal, WorkTimelineGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
