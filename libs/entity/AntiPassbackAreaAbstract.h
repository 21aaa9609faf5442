#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_ENTITY(AntiPassbackAreaAbstract, Entity, 119, ORVANE_DB_EMPTY_ROW, 120, 122)

} // namespace orvane::db
