#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_WorktimeWebConfigCustomActivityCodesRelation(FIELD, HANDLE) \
    FIELD(int, Order)                                                             \
    FIELD(bool, BossOnly)

namespace orvane::db {

ORVANE_DB_RELATION(WorktimeWebConfigCustomActivityCodesRelation, 278, WorktimeWebConfig, ActivityCode, ORVANE_DB_ROW_WorktimeWebConfigCustomActivityCodesRelation)

inline void setRelationValues(WorktimeWebConfigCustomActivityCodesRelation& relation, int order, bool bossOnly)
{
    relation.setOrder(order);
    relation.setBossOnly(bossOnly);
}

} // namespace orvane::db
