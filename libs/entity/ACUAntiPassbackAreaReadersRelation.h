#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ACUAntiPassbackAreaReadersRelation, 165, AntiPassbackAreaACU, Reader, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
