#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(APBExceptionUserRulesRelation, 10, APBRuleExceptionUser, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
