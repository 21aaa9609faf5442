#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(RecordingRuleWorktimeTerminalRelation, 316, RecordingRule, WorktimeTerminal, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
