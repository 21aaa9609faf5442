#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ACUHeadcountAreaReadersRelation, 169, HeadcountAreaACU, Reader, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
