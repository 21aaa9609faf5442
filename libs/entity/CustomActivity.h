#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/CustomActivityCodeRelation.h"
#include "libs/entity/CustomActivityOvertimeTypeRelation.h"

#define ORVANE_DB_ROW_CustomActivity(FIELD, LINK)                                                  \
    FIELD(int, Kind)                                                                               \
    FIELD(QDate, Date)                                                                             \
    FIELD(QTime, Start)                                                                            \
    FIELD(QTime, End)                                                                              \
    FIELD(int, Category)                                                                           \
    LINK(One, ActivityCode, ActivityCode, ActivityCode, CustomActivityCodeRelation, First)         \
    LINK(One, OvertimeType, OvertimeType, OvertimeType, CustomActivityOvertimeTypeRelation, First)

namespace orvane::db {

ORVANE_DB_ENTITY(CustomActivity, Entity, 85, ORVANE_DB_ROW_CustomActivity, )

} // namespace orvane::db
