#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(BalanceWorkdayOvertimeTypeRelation, 336, WorktimeProfile, OvertimeType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
