#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeTerminalOverrideConfigReadersRelation, 506, Reader, WorktimeTerminalOverrideConfig, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
