#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(HeadcountGroupRulesRelation, 82, HeadcountRuleGroupMaximum, AccessGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
