#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(MulticardGroupRulesRelation, 96, MulticardRuleGroupMinimum, AccessGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
