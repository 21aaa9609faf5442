#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_EvacuationAreaACUsRelation(FIELD, HANDLE) \
    HANDLE(Acus, Second)

namespace orvane::db {

ORVANE_DB_RELATION(EvacuationAreaACUsRelation, 206, EvacuationArea, ACU, ORVANE_DB_ROW_EvacuationAreaACUsRelation)

} // namespace orvane::db
