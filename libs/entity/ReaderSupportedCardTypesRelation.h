#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(ReaderSupportedCardTypesRelation, 1014, Reader, CardType, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
