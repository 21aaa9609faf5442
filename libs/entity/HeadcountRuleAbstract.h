#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/HeadcountAreaRulesRelation.h"

#define ORVANE_DB_ROW_HeadcountRuleAbstract(FIELD, LINK)                              \
    LINK(Many, Areas, Area, HeadcountAreaAbstract, HeadcountAreaRulesRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(HeadcountRuleAbstract, Entity, 1009, ORVANE_DB_ROW_HeadcountRuleAbstract, 32, 33, 34, 35, 36)

} // namespace orvane::db
