#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(PatrolRouteSchedulesRelation, 109, PatrolRoute, ScheduledTask, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
