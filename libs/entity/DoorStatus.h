#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DoorStatus(FIELD, LINK) \
    FIELD(int, CurrentMode)

namespace orvane::db {

ORVANE_DB_ENTITY(DoorStatus, Entity, 131, ORVANE_DB_ROW_DoorStatus, )

} // namespace orvane::db
