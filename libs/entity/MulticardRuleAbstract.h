#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(MulticardRuleAbstract, Entity, 1012, ORVANE_DB_EMPTY_ROW, 45, 46, 47, 48)

} // namespace orvane::db
