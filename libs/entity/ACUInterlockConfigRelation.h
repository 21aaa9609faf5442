#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ACUInterlockConfigRelation, 4, ACU, InterlockConfig, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
