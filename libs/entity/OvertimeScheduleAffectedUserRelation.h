#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(OvertimeScheduleAffectedUserRelation, 1033, OvertimeSchedule, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
