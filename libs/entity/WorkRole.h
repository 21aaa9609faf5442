#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(WorkRole, Entity, 280, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
