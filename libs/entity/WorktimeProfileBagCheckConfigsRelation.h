#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeProfileBagCheckConfigsRelation, 451, WorktimeProfile, BagcheckConfig, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
