#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_BalanceHandlingConfigOvertimeTypeRelation(FIELD, HANDLE) \
    HANDLE(ConvertOvertimeTypes, Second)

namespace orvane::db {

ORVANE_DB_RELATION(BalanceHandlingConfigOvertimeTypeRelation, 331, BalanceHandlingConfiguration, OvertimeType, ORVANE_DB_ROW_BalanceHandlingConfigOvertimeTypeRelation)

} // namespace orvane::db
