#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ACUAntiPassbackConfigRelation, 1, ACU, AntiPassbackConfig, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
