#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/AccessGroupPrivilegesRelation.h"
#include "libs/entity/AccessGroupUserRelation.h"
#include "libs/entity/APBExceptionGroupRulesRelation.h"
#include "libs/entity/HeadcountExceptionGroupRulesRelation.h"
#include "libs/entity/HeadcountGroupRulesRelation.h"
#include "libs/entity/MulticardExceptionGroupRulesRelation.h"
#include "libs/entity/MulticardGroupRulesRelation.h"

#define ORVANE_DB_ROW_AccessGroup(FIELD, LINK)                                                                                             \
    FIELD(QString, Name)                                                                                                                   \
    LINK(Many, Users, User, User, AccessGroupUserRelation, First)                                                                          \
    LINK(Many, AccessPrivileges, AccessPrivilege, AccessPrivilege, AccessGroupPrivilegesRelation, First)                                   \
    LINK(Many, MulticardMinimumRules, MulticardMinimumRule, MulticardRuleGroupMinimum, MulticardGroupRulesRelation, Second)                \
    LINK(Many, ApbExceptionRules, ApbExceptionRule, APBRuleExceptionGroup, APBExceptionGroupRulesRelation, Second)                         \
    LINK(Many, HeadcountExceptionRules, HeadcountExceptionRule, HeadcountRuleExceptionGroup, HeadcountExceptionGroupRulesRelation, Second) \
    LINK(Many, HeadcountRules, HeadcountRule, HeadcountRuleGroupMaximum, HeadcountGroupRulesRelation, Second)                              \
    LINK(Many, MulticardExceptionRules, MulticardExceptionRule, MulticardRuleExceptionGroup, MulticardExceptionGroupRulesRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(AccessGroup, Entity, 1, ORVANE_DB_ROW_AccessGroup, )

} // namespace orvane::db
