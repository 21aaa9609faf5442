#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_DayOffTypeUserRelation(FIELD, HANDLE) \
    FIELD(int, Year)                                        \
    FIELD(int, YearLimit)                                   \
    FIELD(int, CarriedOverDays)                             \
    FIELD(int, CarriedOverHours)                            \
    HANDLE(DayOffTypes, First)

namespace orvane::db {

ORVANE_DB_RELATION(DayOffTypeUserRelation, 224, DayOffType, User, ORVANE_DB_ROW_DayOffTypeUserRelation)

inline void setRelationValues(DayOffTypeUserRelation& relation,
                              int year, int yearLimit, int carriedOverDays, int carriedOverHours)
{
    relation.setYear(year);
    relation.setYearLimit(yearLimit);
    relation.setCarriedOverDays(carriedOverDays);
    relation.setCarriedOverHours(carriedOverHours);
}

} // namespace orvane::db
