#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/AbstractDataHandlingRule.h"

#define ORVANE_DB_ROW_WorktimeCacheDataHandlingRule(FIELD, LINK) \
    FIELD(int, CacheRule)

namespace orvane::db {

ORVANE_DB_ENTITY(WorktimeCacheDataHandlingRule, AbstractDataHandlingRule, 185, ORVANE_DB_ROW_WorktimeCacheDataHandlingRule, )

} // namespace orvane::db
