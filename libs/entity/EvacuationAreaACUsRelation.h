#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(EvacuationAreaACUsRelation, 206, EvacuationArea, ACU, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
