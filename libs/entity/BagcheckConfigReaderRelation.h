#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(BagcheckConfigReaderRelation, 1001, BagcheckConfig, Reader, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
