#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(ReaderStatus, Entity, 1014, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
