#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeProfileAllowedActivitiesRelation, 372, WorktimeProfile, ActivityCode, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
