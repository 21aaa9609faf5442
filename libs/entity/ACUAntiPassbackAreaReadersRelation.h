#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_ACUAntiPassbackAreaReadersRelation(FIELD, HANDLE) \
    HANDLE(AntiPassbackArea, First)

namespace orvane::db {

ORVANE_DB_RELATION(ACUAntiPassbackAreaReadersRelation, 165, AntiPassbackAreaACU, Reader, ORVANE_DB_ROW_ACUAntiPassbackAreaReadersRelation)

} // namespace orvane::db
