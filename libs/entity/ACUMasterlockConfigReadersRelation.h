#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ACUMasterlockConfigReadersRelation, 5, MasterlockConfigACU, Reader, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
