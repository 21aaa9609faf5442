#pragma once

#include "libs/entity/EntityClass.h"

namespace orvane::db {

ORVANE_DB_RELATION(FingerprintUserRelation, 1027, FingerprintTemplate, User, ORVANE_DB_EMPTY_ROW)

} // namespace orvane::db
