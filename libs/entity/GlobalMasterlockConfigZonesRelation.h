#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(GlobalMasterlockConfigZonesRelation, 74, MasterlockConfigGlobal, AccessZone, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
