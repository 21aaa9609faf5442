#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/BagcheckRuleAbstract.h"

namespace orvane::db {

ORVANE_DB_ENTITY(BagcheckRuleExceptionUser, BagcheckRuleAbstract, 17, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
