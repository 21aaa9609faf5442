#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ActivityCodeAssignmentZoneRelation, 222, ActivityCodeAssignment, AccessZone, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
