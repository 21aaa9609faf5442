#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(DoorStatus, Entity, 131, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
