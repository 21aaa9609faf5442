#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(HeadcountExceptionUserRulesRelation, 81, HeadcountRuleExceptionUser, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
