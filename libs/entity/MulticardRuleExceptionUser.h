#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/MulticardRuleAbstract.h"

namespace orvane::db {

ORVANE_DB_ENTITY(MulticardRuleExceptionUser, MulticardRuleAbstract, 46, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
