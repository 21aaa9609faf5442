#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_WorktimeProfileBagCheckConfigsRelation(FIELD, HANDLE) \
    HANDLE(BagcheckConfigs, Second)

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeProfileBagCheckConfigsRelation, 451, WorktimeProfile, BagcheckConfig, ORVANE_DB_ROW_WorktimeProfileBagCheckConfigsRelation)

} // namespace orvane::db
