#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/ACUAntiPassbackConfigRelation.h"

#define ORVANE_DB_ROW_AntiPassbackConfig(FIELD, LINK)               \
    LINK(One, Acu, Acu, ACU, ACUAntiPassbackConfigRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(AntiPassbackConfig, Entity, 121, ORVANE_DB_ROW_AntiPassbackConfig, )

} // namespace orvane::db
