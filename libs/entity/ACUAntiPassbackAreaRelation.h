#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_ACUAntiPassbackAreaRelation(FIELD, HANDLE) \
    FIELD(int, Group)                                            \
    HANDLE(AntiPassbackAreas, Second)

namespace orvane::db {

ORVANE_DB_RELATION(ACUAntiPassbackAreaRelation, 166, ACU, AntiPassbackAreaACU, ORVANE_DB_ROW_ACUAntiPassbackAreaRelation)

} // namespace orvane::db
