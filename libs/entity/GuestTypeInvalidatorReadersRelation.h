#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(GuestTypeInvalidatorReadersRelation, 1044, GuestType, Reader, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
