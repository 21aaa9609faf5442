#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(Brekka_PondraDelegacy, Entity, 1006, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
