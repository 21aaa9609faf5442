#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(HeadcountAreaRulesRelation, 172, HeadcountRuleAbstract, HeadcountAreaAbstract, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
