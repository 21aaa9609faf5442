#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(HeadcountExceptionGroupRulesRelation, 80, HeadcountRuleExceptionGroup, AccessGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
