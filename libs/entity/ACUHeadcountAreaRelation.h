#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_ACUHeadcountAreaRelation(FIELD, HANDLE) \
    FIELD(int, Group)                                         \
    HANDLE(HeadcountAreas, Second)

namespace orvane::db {

ORVANE_DB_RELATION(ACUHeadcountAreaRelation, 170, ACU, HeadcountAreaACU, ORVANE_DB_ROW_ACUHeadcountAreaRelation)

} // namespace orvane::db
