#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(PatrolRouteReadersRelation, 108, PatrolRoute, Reader, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
