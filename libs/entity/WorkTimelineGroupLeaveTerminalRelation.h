#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorkTimelineGroupLeaveTerminalRelation, 304, WorktimeTerminal, WorkTimelineGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
