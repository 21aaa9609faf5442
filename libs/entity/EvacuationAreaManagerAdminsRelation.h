#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(EvacuationAreaManagerAdminsRelation, 207, EvacuationArea, AdminGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
