#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ACUMasterlockConfigRelation, 6, ACU, MasterlockConfigACU, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
