#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(UserFields, Entity, 1018, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
