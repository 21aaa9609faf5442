#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeCorrectionOvertimeTypeRelation, 1058, WorktimeCorrection, OvertimeType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
