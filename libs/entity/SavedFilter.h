#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(SavedFilter, Entity, 84, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
