#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/MulticardRuleAbstract.h"

namespace orvane::db {

ORVANE_DB_ENTITY(MulticardRuleGroupMinimum, MulticardRuleAbstract, 47, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
