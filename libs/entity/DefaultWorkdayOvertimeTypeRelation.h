#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(DefaultWorkdayOvertimeTypeRelation, 43, WorktimeProfile, OvertimeType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
