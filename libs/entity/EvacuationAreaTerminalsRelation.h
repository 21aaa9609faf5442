#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(EvacuationAreaTerminalsRelation, 323, EvacuationArea, WorktimeTerminal, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
