#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(CardUserRelation, 38, Card, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
