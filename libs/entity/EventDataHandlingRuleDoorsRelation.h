#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(EventDataHandlingRuleDoorsRelation, 1042, EventDataHandlingRule, Door, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
