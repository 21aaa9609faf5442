#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(MapTerminalRelation, 294, Map, WorktimeTerminal, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
