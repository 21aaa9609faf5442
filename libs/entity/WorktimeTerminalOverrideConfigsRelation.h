#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_WorktimeTerminalOverrideConfigsRelation(FIELD, HANDLE) \
    HANDLE(TerminalOverrideConfigs, First)

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeTerminalOverrideConfigsRelation, 507, WorktimeTerminalOverrideConfig, WorktimeTerminal, ORVANE_DB_ROW_WorktimeTerminalOverrideConfigsRelation)

} // namespace orvane::db
