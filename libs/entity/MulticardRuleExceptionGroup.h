#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/MulticardRuleAbstract.h"

namespace orvane::db {

ORVANE_DB_ENTITY(MulticardRuleExceptionGroup, MulticardRuleAbstract, 45, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
