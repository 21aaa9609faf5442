#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_CardType(FIELD, LINK) \
    FIELD(int, Function)                    \
    FIELD(int, Kind)

namespace orvane::db {

ORVANE_DB_ENTITY(CardType, Entity, 20, ORVANE_DB_ROW_CardType, )

} // namespace orvane::db
