#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ActivityCodeAssignmentProfileRelation, 327, ActivityCodeAssignment, WorktimeProfile, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
