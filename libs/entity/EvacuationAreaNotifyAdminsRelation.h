#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(EvacuationAreaNotifyAdminsRelation, 208, EvacuationArea, AdminGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
