#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ACUHeadcountAreaRelation, 170, ACU, HeadcountAreaACU, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
