#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ActivityCodeAssignmentReaderRelation, 221, ActivityCodeAssignment, Reader, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
