#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/MulticardRuleAbstract.h"

namespace orvane::db {

ORVANE_DB_ENTITY(MulticardRuleMandatoryUser, MulticardRuleAbstract, 48, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
