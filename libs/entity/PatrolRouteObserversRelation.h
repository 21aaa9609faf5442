#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(PatrolRouteObserversRelation, 289, PatrolRoute, Administrator, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
