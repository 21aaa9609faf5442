#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(DefaultRestdayOvertimeTypeRelation, 42, WorktimeProfile, OvertimeType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
