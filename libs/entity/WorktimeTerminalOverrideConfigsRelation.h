#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeTerminalOverrideConfigsRelation, 507, WorktimeTerminalOverrideConfig, WorktimeTerminal, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
