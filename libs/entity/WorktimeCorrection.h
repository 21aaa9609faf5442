#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/BalancePeriodCorrectionsRelation.h"

#define ORVANE_DB_ROW_WorktimeCorrection(FIELD, LINK)                                                \
    FIELD(QDate, Date)                                                                               \
    FIELD(int, Kind)                                                                                 \
    FIELD(int, Value)                                                                                \
    FIELD(int, ReportLevel)                                                                          \
    LINK(One, BalancePeriod, BalancePeriod, BalancePeriod, BalancePeriodCorrectionsRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(WorktimeCorrection, Entity, 86, ORVANE_DB_ROW_WorktimeCorrection, )

} // namespace orvane::db
