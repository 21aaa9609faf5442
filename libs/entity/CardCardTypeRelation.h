#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CardCardTypeRelation, 37, Card, CardType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
