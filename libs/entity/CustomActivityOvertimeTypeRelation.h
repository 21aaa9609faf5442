#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CustomActivityOvertimeTypeRelation, 1023, CustomActivity, OvertimeType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
