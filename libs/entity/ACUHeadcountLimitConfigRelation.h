#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_ACUHeadcountLimitConfigRelation(FIELD, HANDLE) \
    HANDLE(Acus, First)

namespace orvane::db {

ORVANE_DB_RELATION(ACUHeadcountLimitConfigRelation, 3, ACU, HeadcountLimitConfig, ORVANE_DB_ROW_ACUHeadcountLimitConfigRelation)

} // namespace orvane::db
