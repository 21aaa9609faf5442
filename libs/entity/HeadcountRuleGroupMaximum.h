#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/HeadcountGroupRulesRelation.h"
#include "libs/entity/HeadcountRuleAbstract.h"

#define ORVANE_DB_ROW_HeadcountRuleGroupMaximum(FIELD, LINK)                     \
    LINK(Many, Groups, Group, AccessGroup, HeadcountGroupRulesRelation, First)   \
    LINK(OneView, Group, Group, AccessGroup, HeadcountGroupRulesRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(HeadcountRuleGroupMaximum, HeadcountRuleAbstract, 34, ORVANE_DB_ROW_HeadcountRuleGroupMaximum, )

} // namespace orvane::db
