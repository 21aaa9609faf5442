#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(GlobalHeadcountAreaZonesRelation, 171, HeadcountAreaGlobal, AccessZone, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
