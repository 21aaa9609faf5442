#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/AntiPassbackAreaAbstract.h"

namespace orvane::db {

ORVANE_DB_ENTITY(AntiPassbackAreaACU, AntiPassbackAreaAbstract, 122, ORVANE_DB_EMPTY_ROW, )

} // namespace orvane::db
