#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(BagcheckRuleAbstract, Entity, 1003, ORVANE_DB_EMPTY_ROW, 15, 16, 17)

} // namespace orvane::db
