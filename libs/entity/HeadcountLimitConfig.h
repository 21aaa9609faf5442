#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/ACUHeadcountLimitConfigRelation.h"

#define ORVANE_DB_ROW_HeadcountLimitConfig(FIELD, LINK)               \
    FIELD(int, Mode)                                                  \
    LINK(One, Acu, Acu, ACU, ACUHeadcountLimitConfigRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(HeadcountLimitConfig, Entity, 125, ORVANE_DB_ROW_HeadcountLimitConfig, )

} // namespace orvane::db
