#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeTerminalTriggeredReadersRelation, 545, Reader, WorktimeTerminal, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
