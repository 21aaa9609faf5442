#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(MulticardExceptionGroupRulesRelation, 94, MulticardRuleExceptionGroup, AccessGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
