#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(MapDoorRelation, 86, Map, Door, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
