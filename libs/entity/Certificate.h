#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(Certificate, Entity, 258, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
