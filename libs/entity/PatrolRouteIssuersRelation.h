#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(PatrolRouteIssuersRelation, 288, PatrolRoute, Administrator, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
