#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(BalanceHandlingConfigOvertimeTypeRelation, 331, BalanceHandlingConfiguration, OvertimeType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
