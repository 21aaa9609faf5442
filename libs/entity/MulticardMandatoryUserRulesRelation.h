#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(MulticardMandatoryUserRulesRelation, 97, MulticardRuleMandatoryUser, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
