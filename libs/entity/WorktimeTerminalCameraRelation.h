#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeTerminalCameraRelation, 1021, WorktimeTerminal, Camera, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
