#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(ACUStatus, Entity, 129, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
