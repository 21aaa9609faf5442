#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ActivityCodeAssignmentCodeRelation, 219, ActivityCodeAssignment, ActivityCode, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
