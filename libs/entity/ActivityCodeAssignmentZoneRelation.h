#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_ActivityCodeAssignmentZoneRelation(FIELD, HANDLE) \
    HANDLE(ActivityCodes, First)

namespace orvane::db {

ORVANE_DB_RELATION(ActivityCodeAssignmentZoneRelation, 222, ActivityCodeAssignment, AccessZone, ORVANE_DB_ROW_ActivityCodeAssignmentZoneRelation)

} // namespace orvane::db
