#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/BalancePeriodCorrectionsRelation.h"
#include "libs/entity/UserWorktimeCorrectionsRelation.h"
#include "libs/entity/WorktimeCorrectionActivityCodeRelation.h"
#include "libs/entity/WorktimeCorrectionOvertimeTypeRelation.h"

#define ORVANE_DB_ROW_WorktimeCorrection(FIELD, LINK)                                                  \
    FIELD(QDate, Date)                                                                                 \
    FIELD(int, Kind)                                                                                   \
    FIELD(int, Value)                                                                                  \
    FIELD(int, ReportLevel)                                                                            \
    LINK(One, BalancePeriod, BalancePeriod, BalancePeriod, BalancePeriodCorrectionsRelation, Second)   \
    LINK(One, User, User, User, UserWorktimeCorrectionsRelation, Second)                               \
    LINK(One, OvertimeType, OvertimeType, OvertimeType, WorktimeCorrectionOvertimeTypeRelation, First) \
    LINK(One, ActivityCode, ActivityCode, ActivityCode, WorktimeCorrectionActivityCodeRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(WorktimeCorrection, Entity, 86, ORVANE_DB_ROW_WorktimeCorrection, )

} // namespace orvane::db
