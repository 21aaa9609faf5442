#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CustomActivityCodeRelation, 1022, CustomActivity, ActivityCode, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
