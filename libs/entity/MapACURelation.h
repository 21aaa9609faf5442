#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(MapACURelation, 85, Map, ACU, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
