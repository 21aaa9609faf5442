#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeCorrectionActivityCodeRelation, 1057, WorktimeCorrection, ActivityCode, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
