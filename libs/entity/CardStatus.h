#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_CardStatus(FIELD, LINK) \
    FIELD(int, State)

namespace orvane::db {

ORVANE_DB_ENTITY(CardStatus, Entity, 130, ORVANE_DB_ROW_CardStatus, )

} // namespace orvane::db
