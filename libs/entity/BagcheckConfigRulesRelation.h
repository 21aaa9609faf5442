#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_BagcheckConfigRulesRelation(FIELD, HANDLE) \
    HANDLE(Rules, Second)

namespace orvane::db {

ORVANE_DB_RELATION(BagcheckConfigRulesRelation, 1032, BagcheckConfig, BagcheckRuleAbstract, ORVANE_DB_ROW_BagcheckConfigRulesRelation)

} // namespace orvane::db
