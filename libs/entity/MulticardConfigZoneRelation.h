#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(MulticardConfigZoneRelation, 93, MulticardConfig, AccessZone, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
