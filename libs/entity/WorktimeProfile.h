#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/ActivityCodeAssignmentProfileRelation.h"
#include "libs/entity/BalanceRestdayOvertimeTypeRelation.h"
#include "libs/entity/BalanceWorkdayOvertimeTypeRelation.h"
#include "libs/entity/CompanyCalendarWorktimeProfilesRelation.h"
#include "libs/entity/DefaultRestdayOvertimeTypeRelation.h"
#include "libs/entity/DefaultWorkdayOvertimeTypeRelation.h"
#include "libs/entity/UserWorktimeProfileRelation.h"
#include "libs/entity/WorktimeProfileAllowanceRelation.h"
#include "libs/entity/WorktimeProfileAllowedActivitiesRelation.h"
#include "libs/entity/WorktimeProfileAttendanceReportSettingsRelation.h"
#include "libs/entity/WorktimeProfileBagCheckConfigsRelation.h"
#include "libs/entity/WorktimeProfileBalancePeriodRelation.h"
#include "libs/entity/WorktimeProfileDefaultBalanceConfigurationRelation.h"
#include "libs/entity/WorktimeProfileOvertimeRelation.h"
#include "libs/entity/WorktimeProfileOvertimeScheduleRelation.h"
#include "libs/entity/WorktimeProfileRestDayTimelineRelation.h"
#include "libs/entity/WorktimeProfileShiftsRelation.h"

#define ORVANE_DB_ROW_WorktimeProfile(FIELD, LINK)                                                                                                               \
    FIELD(QString, Name)                                                                                                                                         \
    FIELD(bool, AllowanceAllowed)                                                                                                                                \
    FIELD(bool, OvertimeAllowed)                                                                                                                                 \
    FIELD(bool, HourlyAbsenceAccounting)                                                                                                                         \
    FIELD(QDate, NextControlDate)                                                                                                                                \
    FIELD(int, OvertimeSchedulingMethod)                                                                                                                         \
    FIELD(int, RestDayHandlingMethod)                                                                                                                            \
    FIELD(int, WorkdaySettings)                                                                                                                                  \
    LINK(Many, Shifts, Shift, WorktimeShift, WorktimeProfileShiftsRelation, First)                                                                               \
    LINK(One, RestDayTimeline, RestDayTimeline, WorkTimelineGroup, WorktimeProfileRestDayTimelineRelation, First)                                                \
    LINK(Many, Overtimes, Overtime, OvertimeTimelineGroup, WorktimeProfileOvertimeRelation, First)                                                               \
    LINK(Many, Allowances, Allowance, OvertimeTimelineGroup, WorktimeProfileAllowanceRelation, First)                                                            \
    LINK(One, DefaultWorkdayOvertime, DefaultWorkdayOvertime, OvertimeType, DefaultWorkdayOvertimeTypeRelation, First)                                           \
    LINK(One, DefaultRestdayOvertime, DefaultRestdayOvertime, OvertimeType, DefaultRestdayOvertimeTypeRelation, First)                                           \
    LINK(Many, BalancePeriods, BalancePeriod, BalancePeriod, WorktimeProfileBalancePeriodRelation, First)                                                        \
    LINK(One, AttendanceReportSettings, AttendanceReportSettings, AttendanceReportSettings, WorktimeProfileAttendanceReportSettingsRelation, First)              \
    LINK(One, DefaultBalanceConfiguration, DefaultBalanceConfiguration, BalanceHandlingConfiguration, WorktimeProfileDefaultBalanceConfigurationRelation, First) \
    LINK(Many, OvertimeSchedules, OvertimeSchedule, OvertimeSchedule, WorktimeProfileOvertimeScheduleRelation, First)                                            \
    LINK(Many, AllowedActivities, AllowedActivitie, ActivityCode, WorktimeProfileAllowedActivitiesRelation, First)                                               \
    LINK(Many, BagcheckConfigs, BagcheckConfig, BagcheckConfig, WorktimeProfileBagCheckConfigsRelation, First)                                                   \
    LINK(One, CompanyCalendar, CompanyCalendar, CompanyCalendar, CompanyCalendarWorktimeProfilesRelation, First)                                                 \
    LINK(One, BalanceWorkdayOvertimeType, BalanceWorkdayOvertimeType, OvertimeType, BalanceWorkdayOvertimeTypeRelation, First)                                   \
    LINK(One, BalanceRestdayOvertimeType, BalanceRestdayOvertimeType, OvertimeType, BalanceRestdayOvertimeTypeRelation, First)                                   \
    LINK(Many, Users, User, User, UserWorktimeProfileRelation, Second)                                                                                           \
    LINK(Many, ActivityCodes, ActivityCode, ActivityCodeAssignment, ActivityCodeAssignmentProfileRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(WorktimeProfile, Entity, 77, ORVANE_DB_ROW_WorktimeProfile, )

} // namespace orvane::db
