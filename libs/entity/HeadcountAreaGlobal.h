#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/HeadcountAreaAbstract.h"

namespace orvane::db {

ORVANE_DB_ENTITY(HeadcountAreaGlobal, HeadcountAreaAbstract, 124, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
