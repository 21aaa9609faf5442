#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(BreaktimeActivityCodeRelation, 32, Breaktime, ActivityCode, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
