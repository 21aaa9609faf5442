#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/WorktimeProfileShiftsRelation.h"
#include "libs/entity/WorktimeProfileTimelinesRelation.h"
#include "libs/entity/WorktimeShiftsBreaksRelation.h"

#define ORVANE_DB_ROW_WorktimeShift(FIELD, LINK)                                                        \
    FIELD(QString, Name)                                                                                \
    FIELD(QString, Code)                                                                                \
    FIELD(QTime, ClosingTime)                                                                           \
    FIELD(int, Order)                                                                                   \
    FIELD(int, Color)                                                                                   \
    FIELD(bool, CanBeAssignedAutomatically)                                                             \
    FIELD(QTime, DayOffDefaultTime)                                                                     \
    FIELD(int, UnpaidBreakTime)                                                                         \
    FIELD(bool, CustomBreaks)                                                                           \
    LINK(Many, Timelines, Timeline, WorkTimelineGroup, WorktimeProfileTimelinesRelation, First)         \
    LINK(Many, Breaktimes, Breaktime, Breaktime, WorktimeShiftsBreaksRelation, First)                   \
    LINK(One, WorktimeProfile, WorktimeProfile, WorktimeProfile, WorktimeProfileShiftsRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(WorktimeShift, Entity, 78, ORVANE_DB_ROW_WorktimeShift, )

} // namespace orvane::db
