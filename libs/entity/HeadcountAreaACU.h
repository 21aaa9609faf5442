#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/ACUHeadcountAreaReadersRelation.h"
#include "libs/entity/ACUHeadcountAreaRelation.h"
#include "libs/entity/HeadcountAreaAbstract.h"

#define ORVANE_DB_ROW_HeadcountAreaACU(FIELD, LINK)                             \
    LINK(Many, Readers, Reader, Reader, ACUHeadcountAreaReadersRelation, First) \
    LINK(One, Acu, Acu, ACU, ACUHeadcountAreaRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(HeadcountAreaACU, HeadcountAreaAbstract, 126, ORVANE_DB_ROW_HeadcountAreaACU, )

} // namespace orvane::db
