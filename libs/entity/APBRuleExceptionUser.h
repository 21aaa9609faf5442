#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/AntiPassbackRuleAbstract.h"

namespace orvane::db {

ORVANE_DB_ENTITY(APBRuleExceptionUser, AntiPassbackRuleAbstract, 66, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
