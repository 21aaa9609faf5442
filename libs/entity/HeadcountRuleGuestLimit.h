#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/HeadcountRuleAbstract.h"

namespace orvane::db {

ORVANE_DB_ENTITY(HeadcountRuleGuestLimit, HeadcountRuleAbstract, 35, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
