#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/MulticardConfigRulesRelation.h"

#define ORVANE_DB_ROW_MulticardRuleAbstract(FIELD, LINK)                             \
    LINK(One, Config, Config, MulticardConfig, MulticardConfigRulesRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(MulticardRuleAbstract, Entity, 1012, ORVANE_DB_ROW_MulticardRuleAbstract, 45, 46, 47, 48)

} // namespace orvane::db
