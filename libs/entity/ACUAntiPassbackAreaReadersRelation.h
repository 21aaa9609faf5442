#pragma once

#include "libs/entity/EntityClass.h"

// Direction: 1 in, -1 out.
#define ORVANE_DB_ROW_ACUAntiPassbackAreaReadersRelation(FIELD, HANDLE) \
    FIELD(int, Direction)                                               \
    HANDLE(AntiPassbackArea, First)

namespace orvane::db {

ORVANE_DB_RELATION(ACUAntiPassbackAreaReadersRelation, 165, AntiPassbackAreaACU, Reader, ORVANE_DB_ROW_ACUAntiPassbackAreaReadersRelation)

inline void setRelationValues(ACUAntiPassbackAreaReadersRelation& relation, int direction)
{
    relation.setDirection(direction);
}

} // namespace orvane::db
