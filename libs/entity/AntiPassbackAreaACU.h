#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/ACUAntiPassbackAreaReadersRelation.h"
#include "libs/entity/ACUAntiPassbackAreaRelation.h"
#include "libs/entity/AntiPassbackAreaAbstract.h"

#define ORVANE_DB_ROW_AntiPassbackAreaACU(FIELD, LINK)                             \
    LINK(Many, Readers, Reader, Reader, ACUAntiPassbackAreaReadersRelation, First) \
    LINK(One, Acu, Acu, ACU, ACUAntiPassbackAreaRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(AntiPassbackAreaACU, AntiPassbackAreaAbstract, 122, ORVANE_DB_ROW_AntiPassbackAreaACU, )

} // namespace orvane::db
