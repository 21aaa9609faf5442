#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(DataHandlingRuleAdminsRelation, 1036, AbstractDataHandlingRule, Administrator, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
