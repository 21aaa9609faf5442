#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/BagcheckConfigRulesRelation.h"

#define ORVANE_DB_ROW_BagcheckConfig(FIELD, LINK)                                     \
    FIELD(int, ReleaseMode)                                                           \
    FIELD(int, FailMode)                                                              \
    FIELD(bool, IsDisabled)                                                           \
    LINK(Many, Rules, Rule, BagcheckRuleAbstract, BagcheckConfigRulesRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(BagcheckConfig, Entity, 13, ORVANE_DB_ROW_BagcheckConfig, )

} // namespace orvane::db
