#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(Brekka_DelegacyCategory, Entity, 1005, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
