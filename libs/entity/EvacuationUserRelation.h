#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(EvacuationUserRelation, 1009, Evacuation, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
