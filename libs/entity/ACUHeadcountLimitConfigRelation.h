#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ACUHeadcountLimitConfigRelation, 3, ACU, HeadcountLimitConfig, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
