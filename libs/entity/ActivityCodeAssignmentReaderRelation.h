#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_ActivityCodeAssignmentReaderRelation(FIELD, HANDLE) \
    HANDLE(ActivityCodes, First)

namespace orvane::db {

ORVANE_DB_RELATION(ActivityCodeAssignmentReaderRelation, 221, ActivityCodeAssignment, Reader, ORVANE_DB_ROW_ActivityCodeAssignmentReaderRelation)

} // namespace orvane::db
