#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeWebConfigCustomActivityCodesRelation, 278, WorktimeWebConfig, ActivityCode, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
