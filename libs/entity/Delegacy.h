#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(Delegacy, Entity, 1008, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
