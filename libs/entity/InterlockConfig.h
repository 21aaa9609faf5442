#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(InterlockConfig, Entity, 38, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
