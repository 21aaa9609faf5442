#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_OvertimeScheduleAffectedUserRelation(FIELD, HANDLE) \
    HANDLE(OvertimeSchedules, First)

namespace orvane::db {

ORVANE_DB_RELATION(OvertimeScheduleAffectedUserRelation, 442, OvertimeSchedule, User, ORVANE_DB_ROW_OvertimeScheduleAffectedUserRelation)

} // namespace orvane::db
