#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeTerminalOverrideConfigActivityCodesRelation, 504, WorktimeTerminalOverrideConfig, ActivityCode, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
