#pragma once

#include "libs/entity/EntityClass.h"

// Direction: 1 in, -1 out.
#define ORVANE_DB_ROW_ACUHeadcountAreaReadersRelation(FIELD, HANDLE) \
    FIELD(int, Direction)

namespace orvane::db {

ORVANE_DB_RELATION(ACUHeadcountAreaReadersRelation, 169, HeadcountAreaACU, Reader, ORVANE_DB_ROW_ACUHeadcountAreaReadersRelation)

inline void setRelationValues(ACUHeadcountAreaReadersRelation& relation, int direction)
{
    relation.setDirection(direction);
}

} // namespace orvane::db
