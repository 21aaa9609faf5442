#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_ACUInterlockConfigRelation(FIELD, HANDLE) \
    HANDLE(InterlockConfigs, Second)

namespace orvane::db {

ORVANE_DB_RELATION(ACUInterlockConfigRelation, 4, ACU, InterlockConfig, ORVANE_DB_ROW_ACUInterlockConfigRelation)

} // namespace orvane::db
