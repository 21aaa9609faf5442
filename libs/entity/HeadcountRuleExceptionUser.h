#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/HeadcountExceptionUserRulesRelation.h"
#include "libs/entity/HeadcountRuleAbstract.h"

#define ORVANE_DB_ROW_HeadcountRuleExceptionUser(FIELD, LINK)                 \
    LINK(Many, Users, User, User, HeadcountExceptionUserRulesRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(HeadcountRuleExceptionUser, HeadcountRuleAbstract, 33, ORVANE_DB_ROW_HeadcountRuleExceptionUser, )

} // namespace orvane::db
