#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeProfileDefaultBalanceConfigurationRelation, 343, WorktimeProfile, BalanceHandlingConfiguration, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
