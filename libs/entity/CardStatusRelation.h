#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CardStatusRelation, 1003, Card, CardStatus, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
