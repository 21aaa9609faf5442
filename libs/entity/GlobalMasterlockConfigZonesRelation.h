#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_GlobalMasterlockConfigZonesRelation(FIELD, HANDLE) \
    HANDLE(Zones, Second)

namespace orvane::db {

ORVANE_DB_RELATION(GlobalMasterlockConfigZonesRelation, 74, MasterlockConfigGlobal, AccessZone, ORVANE_DB_ROW_GlobalMasterlockConfigZonesRelation)

} // namespace orvane::db
