#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(MulticardConfigRulesRelation, 92, MulticardConfig, MulticardRuleAbstract, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
