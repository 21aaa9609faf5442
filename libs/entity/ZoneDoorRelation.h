#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_ZoneDoorRelation(FIELD, LINK) \
    FIELD(int, Direction)

namespace orvane::db {

ORVANE_DB_RELATION(ZoneDoorRelation, 157, AccessZone, Door, ORVANE_DB_ROW_ZoneDoorRelation)

} // namespace orvane::db
