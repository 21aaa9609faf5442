#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_ReaderACURelation(FIELD, LINK) \
    FIELD(int, Number)

namespace orvane::db {

ORVANE_DB_RELATION(ReaderACURelation, 1013, Reader, ACU, ORVANE_DB_ROW_ReaderACURelation)

} // namespace orvane::db
