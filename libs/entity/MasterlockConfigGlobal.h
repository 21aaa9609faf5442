#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/GlobalMasterlockConfigZonesRelation.h"
#include "libs/entity/MasterlockConfigAbstract.h"

#define ORVANE_DB_ROW_MasterlockConfigGlobal(FIELD, LINK)                           \
    LINK(Many, Zones, Zone, AccessZone, GlobalMasterlockConfigZonesRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(MasterlockConfigGlobal, MasterlockConfigAbstract, 99, ORVANE_DB_ROW_MasterlockConfigGlobal, )

} // namespace orvane::db
