#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/HeadcountAreaRulesRelation.h"

#define ORVANE_DB_ROW_HeadcountAreaAbstract(FIELD, LINK)                               \
    FIELD(QString, Name)                                                               \
    FIELD(bool, IsDisabled)                                                            \
    LINK(Many, Rules, Rule, HeadcountRuleAbstract, HeadcountAreaRulesRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(HeadcountAreaAbstract, Entity, 123, ORVANE_DB_ROW_HeadcountAreaAbstract, 124, 126)

} // namespace orvane::db
