#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(MulticardExceptionUserRulesRelation, 95, MulticardRuleExceptionUser, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
