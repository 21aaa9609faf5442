#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(BagcheckConfigRulesRelation, 1032, BagcheckConfig, BagcheckRuleAbstract, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
