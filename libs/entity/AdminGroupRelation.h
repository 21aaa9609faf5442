#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(AdminGroupRelation, 21, AdminGroup, Administrator, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
