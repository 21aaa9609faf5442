#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(APBExceptionGroupRulesRelation, 9, APBRuleExceptionGroup, AccessGroup, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
