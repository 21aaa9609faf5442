#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/GlobalHeadcountAreaZonesRelation.h"
#include "libs/entity/HeadcountAreaAbstract.h"

#define ORVANE_DB_ROW_HeadcountAreaGlobal(FIELD, LINK)                           \
    LINK(Many, Zones, Zone, AccessZone, GlobalHeadcountAreaZonesRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(HeadcountAreaGlobal, HeadcountAreaAbstract, 124, ORVANE_DB_ROW_HeadcountAreaGlobal, )

} // namespace orvane::db
