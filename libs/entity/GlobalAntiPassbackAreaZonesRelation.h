#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(GlobalAntiPassbackAreaZonesRelation, 168, AntiPassbackAreaGlobal, AccessZone, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
