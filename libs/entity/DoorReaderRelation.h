#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DoorReaderRelation(FIELD, HANDLE) \
    FIELD(int, Direction)                               \
    HANDLE(Readers, Second)

namespace orvane::db {

ORVANE_DB_RELATION(DoorReaderRelation, 1007, Door, Reader, ORVANE_DB_ROW_DoorReaderRelation)

} // namespace orvane::db
