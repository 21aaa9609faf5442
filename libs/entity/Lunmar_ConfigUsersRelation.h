#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(Lunmar_ConfigUsersRelation, 1047, Entity, Entity, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
