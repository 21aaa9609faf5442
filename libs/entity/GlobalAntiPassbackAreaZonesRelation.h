#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_GlobalAntiPassbackAreaZonesRelation(FIELD, HANDLE) \
    HANDLE(Zones, Second)

namespace orvane::db {

ORVANE_DB_RELATION(GlobalAntiPassbackAreaZonesRelation, 168, AntiPassbackAreaGlobal, AccessZone, ORVANE_DB_ROW_GlobalAntiPassbackAreaZonesRelation)

} // namespace orvane::db
