#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ACUAntiPassbackAreaRelation, 166, ACU, AntiPassbackAreaACU, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
