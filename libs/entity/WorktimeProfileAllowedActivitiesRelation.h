#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_WorktimeProfileAllowedActivitiesRelation(FIELD, HANDLE) \
    HANDLE(AllowedActivityCodes, Second)

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeProfileAllowedActivitiesRelation, 372, WorktimeProfile, ActivityCode, ORVANE_DB_ROW_WorktimeProfileAllowedActivitiesRelation)

} // namespace orvane::db
