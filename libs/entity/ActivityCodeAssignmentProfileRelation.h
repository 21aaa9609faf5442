#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_ActivityCodeAssignmentProfileRelation(FIELD, HANDLE) \
    HANDLE(ActivityCodes, First)

namespace orvane::db {

ORVANE_DB_RELATION(ActivityCodeAssignmentProfileRelation, 327, ActivityCodeAssignment, WorktimeProfile, ORVANE_DB_ROW_ActivityCodeAssignmentProfileRelation)

} // namespace orvane::db
