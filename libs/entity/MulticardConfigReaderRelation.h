#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(MulticardConfigReaderRelation, 91, MulticardConfig, Reader, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
