#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/AntiPassbackAreaAbstract.h"
#include "libs/entity/GlobalAntiPassbackAreaZonesRelation.h"

#define ORVANE_DB_ROW_AntiPassbackAreaGlobal(FIELD, LINK)                           \
    LINK(Many, Zones, Zone, AccessZone, GlobalAntiPassbackAreaZonesRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(AntiPassbackAreaGlobal, AntiPassbackAreaAbstract, 120, ORVANE_DB_ROW_AntiPassbackAreaGlobal, )

} // namespace orvane::db
