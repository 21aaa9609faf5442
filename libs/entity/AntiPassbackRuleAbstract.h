#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(AntiPassbackRuleAbstract, Entity, 1000, ORVANE_DB_EMPTY_ROW, 65, 66)

} // namespace orvane::db
