#pragma once

#include "libs/entity/EntityClass.h"

// Value: a third number the settings screen always sets to 0; kept so that it reaches the server.
#define ORVANE_DB_ROW_WorktimeWebConfigAllowedDayOffsRelation(FIELD, HANDLE) \
    FIELD(int, Order)                                                        \
    FIELD(bool, BossOnly)                                                    \
    FIELD(int, Value)

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeWebConfigAllowedDayOffsRelation, 373, WorktimeWebConfig, DayOffType, ORVANE_DB_ROW_WorktimeWebConfigAllowedDayOffsRelation)

inline void setRelationValues(WorktimeWebConfigAllowedDayOffsRelation& relation, int order, bool bossOnly, int value)
{
    relation.setOrder(order);
    relation.setBossOnly(bossOnly);
    relation.setValue(value);
}

} // namespace orvane::db
