#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_ACUAntiPassbackAreaRelation(FIELD, LINK) \
    FIELD(int, Group)

namespace orvane::db {

ORVANE_DB_RELATION(ACUAntiPassbackAreaRelation, 166, ACU, AntiPassbackAreaACU, ORVANE_DB_ROW_ACUAntiPassbackAreaRelation)

} // namespace orvane::db
