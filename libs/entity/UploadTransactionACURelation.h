#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(UploadTransactionACURelation, 1016, UploadTransaction, ACU, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
