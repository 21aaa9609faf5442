#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(TerminalsMonitorRelation, 295, MonitorProfile, WorktimeTerminal, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
