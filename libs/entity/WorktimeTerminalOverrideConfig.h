#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/WorktimeTerminalOverrideConfigActivityCodesRelation.h"
#include "libs/entity/WorktimeTerminalOverrideConfigReadersRelation.h"

#define ORVANE_DB_ROW_WorktimeTerminalOverrideConfig(FIELD, LINK)                                                                         \
    LINK(Many, OverriddenReaders, OverriddenReader, Reader, WorktimeTerminalOverrideConfigReadersRelation, Second)                        \
    LINK(Many, OverridingActivityCodes, OverridingActivityCode, ActivityCode, WorktimeTerminalOverrideConfigActivityCodesRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(WorktimeTerminalOverrideConfig, Entity, 269, ORVANE_DB_ROW_WorktimeTerminalOverrideConfig, )

} // namespace orvane::db
