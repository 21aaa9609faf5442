#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DayOffTypeUserRelation(FIELD, HANDLE) \
    FIELD(int, Year)                                        \
    FIELD(int, YearLimit)                                   \
    HANDLE(DayOffTypes, First)

namespace orvane::db {

ORVANE_DB_RELATION(DayOffTypeUserRelation, 224, DayOffType, User, ORVANE_DB_ROW_DayOffTypeUserRelation)

} // namespace orvane::db
