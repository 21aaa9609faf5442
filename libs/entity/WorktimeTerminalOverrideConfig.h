#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(WorktimeTerminalOverrideConfig, Entity, 269, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
