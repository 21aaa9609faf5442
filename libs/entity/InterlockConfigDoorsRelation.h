#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(InterlockConfigDoorsRelation, 84, InterlockConfig, Door, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
