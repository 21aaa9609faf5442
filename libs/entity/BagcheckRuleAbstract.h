#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/BagcheckConfigRulesRelation.h"

#define ORVANE_DB_ROW_BagcheckRuleAbstract(FIELD, LINK)                            \
    LINK(One, Config, Config, BagcheckConfig, BagcheckConfigRulesRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(BagcheckRuleAbstract, Entity, 1003, ORVANE_DB_ROW_BagcheckRuleAbstract, 15, 16, 17)

} // namespace orvane::db
