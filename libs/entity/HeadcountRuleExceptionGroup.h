#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/HeadcountExceptionGroupRulesRelation.h"
#include "libs/entity/HeadcountRuleAbstract.h"

#define ORVANE_DB_ROW_HeadcountRuleExceptionGroup(FIELD, LINK)                            \
    LINK(Many, Groups, Group, AccessGroup, HeadcountExceptionGroupRulesRelation, First)   \
    LINK(OneView, Group, Group, AccessGroup, HeadcountExceptionGroupRulesRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(HeadcountRuleExceptionGroup, HeadcountRuleAbstract, 32, ORVANE_DB_ROW_HeadcountRuleExceptionGroup, )

} // namespace orvane::db
