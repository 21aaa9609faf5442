#include "entity/EntityChangeTracking.h"

#include "libs/entity/ACU.h"
#include "libs/entity/ACUHeadcountAreaReadersRelation.h"
#include "libs/entity/ACUHeadcountAreaRelation.h"
#include "libs/entity/ACUHeadcountLimitConfigRelation.h"
#include "libs/entity/AccessGroup.h"
#include "libs/entity/AccessZone.h"
#include "libs/entity/ActivityCode.h"
#include "libs/entity/AdminGroup.h"
#include "libs/entity/Administrator.h"
#include "libs/entity/AttendanceReportSettings.h"
#include "libs/entity/BagcheckConfig.h"
#include "libs/entity/BalanceHandlingConfigDayOffTypeRelation.h"
#include "libs/entity/BalanceHandlingConfigOvertimeTypeRelation.h"
#include "libs/entity/BalanceHandlingConfiguration.h"
#include "libs/entity/BalancePeriod.h"
#include "libs/entity/BalancePeriodOverrideConfigRelation.h"
#include "libs/entity/BalanceRestdayOvertimeTypeRelation.h"
#include "libs/entity/BalanceWorkdayOvertimeTypeRelation.h"
#include "libs/entity/Breaktime.h"
#include "libs/entity/BreaktimeActivityCodeRelation.h"
#include "libs/entity/Camera.h"
#include "libs/entity/CompanyCalendar.h"
#include "libs/entity/CompanyCalendarRecordingRulesRelation.h"
#include "libs/entity/CompanyCalendarWorktimeProfilesRelation.h"
#include "libs/entity/DayOffType.h"
#include "libs/entity/DefaultRestdayOvertimeTypeRelation.h"
#include "libs/entity/DefaultWorkdayOvertimeTypeRelation.h"
#include "libs/entity/Door.h"
#include "libs/entity/DoorsMonitorRelation.h"
#include "libs/entity/HeadcountAreaACU.h"
#include "libs/entity/HeadcountAreaAbstract.h"
#include "libs/entity/HeadcountAreaRulesRelation.h"
#include "libs/entity/HeadcountExceptionGroupRulesRelation.h"
#include "libs/entity/HeadcountExceptionUserRulesRelation.h"
#include "libs/entity/HeadcountGroupRulesRelation.h"
#include "libs/entity/HeadcountLimitConfig.h"
#include "libs/entity/HeadcountRuleAbstract.h"
#include "libs/entity/HeadcountRuleExceptionGroup.h"
#include "libs/entity/HeadcountRuleExceptionUser.h"
#include "libs/entity/HeadcountRuleGroupMaximum.h"
#include "libs/entity/Map.h"
#include "libs/entity/MapACURelation.h"
#include "libs/entity/MapCameraRelation.h"
#include "libs/entity/MapDoorRelation.h"
#include "libs/entity/MonitorProfile.h"
#include "libs/entity/MonitorProfileAdminGroupRelation.h"
#include "libs/entity/ObservationProfile.h"
#include "libs/entity/ObservationProfileAdminGroupRelation.h"
#include "libs/entity/ObservationProfileAdminRelation.h"
#include "libs/entity/ObservationProfileReaderRelation.h"
#include "libs/entity/ObservationProfileTerminalRelation.h"
#include "libs/entity/ObservationProfileZoneRelation.h"
#include "libs/entity/OvertimeSchedule.h"
#include "libs/entity/OvertimeTimeline.h"
#include "libs/entity/OvertimeTimelineGroup.h"
#include "libs/entity/OvertimeTimelineOvertimeTypeRelation.h"
#include "libs/entity/OvertimeTimelineShiftsRelation.h"
#include "libs/entity/OvertimeType.h"
#include "libs/entity/Reader.h"
#include "libs/entity/RecordingRule.h"
#include "libs/entity/RecordingRuleDoorsRelation.h"
#include "libs/entity/RecordingRuleGroupsRelation.h"
#include "libs/entity/RecordingRuleUsersRelation.h"
#include "libs/entity/RecordingRuleWorktimeTerminalRelation.h"
#include "libs/entity/TerminalsMonitorRelation.h"
#include "libs/entity/Timeline.h"
#include "libs/entity/TimelineGroup.h"
#include "libs/entity/TimelineGroupTimelinesRelation.h"
#include "libs/entity/User.h"
#include "libs/entity/WorkTimelineGroup.h"
#include "libs/entity/WorkTimelineGroupArrivalReaderRelation.h"
#include "libs/entity/WorkTimelineGroupArrivalTerminalRelation.h"
#include "libs/entity/WorkTimelineGroupAttendanceReportSettingsRelation.h"
#include "libs/entity/WorkTimelineGroupLeaveReaderRelation.h"
#include "libs/entity/WorkTimelineGroupLeaveTerminalRelation.h"
#include "libs/entity/WorktimeProfile.h"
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
#include "libs/entity/WorktimeProfileTimelinesRelation.h"
#include "libs/entity/WorktimeShift.h"
#include "libs/entity/WorktimeShiftsBreaksRelation.h"
#include "libs/entity/WorktimeTerminal.h"

#include <type_traits>

// Every relation class whose changes an editing screen collects: relation type id, first and
// second entity class.
#define ORVANE_CHANGE_COLLECTED_RELATIONS(ROW)                                                                  \
    ROW(ACUHeadcountLimitConfigRelation, 3, ACU, HeadcountLimitConfig)                                          \
    ROW(BreaktimeActivityCodeRelation, 32, Breaktime, ActivityCode)                                             \
    ROW(DefaultRestdayOvertimeTypeRelation, 42, WorktimeProfile, OvertimeType)                                  \
    ROW(DefaultWorkdayOvertimeTypeRelation, 43, WorktimeProfile, OvertimeType)                                  \
    ROW(DoorsMonitorRelation, 58, MonitorProfile, Door)                                                         \
    ROW(HeadcountExceptionGroupRulesRelation, 80, HeadcountRuleExceptionGroup, AccessGroup)                     \
    ROW(HeadcountExceptionUserRulesRelation, 81, HeadcountRuleExceptionUser, User)                              \
    ROW(HeadcountGroupRulesRelation, 82, HeadcountRuleGroupMaximum, AccessGroup)                                \
    ROW(MapACURelation, 85, Map, ACU)                                                                           \
    ROW(MapDoorRelation, 86, Map, Door)                                                                         \
    ROW(MonitorProfileAdminGroupRelation, 89, MonitorProfile, AdminGroup)                                       \
    ROW(ObservationProfileAdminGroupRelation, 98, ObservationProfile, AdminGroup)                               \
    ROW(ObservationProfileAdminRelation, 99, ObservationProfile, Administrator)                                 \
    ROW(ObservationProfileReaderRelation, 100, ObservationProfile, Reader)                                      \
    ROW(ObservationProfileZoneRelation, 101, ObservationProfile, AccessZone)                                    \
    ROW(OvertimeTimelineOvertimeTypeRelation, 102, OvertimeTimeline, OvertimeType)                              \
    ROW(TimelineGroupTimelinesRelation, 133, TimelineGroup, Timeline)                                           \
    ROW(WorktimeProfileAllowanceRelation, 150, WorktimeProfile, OvertimeTimelineGroup)                          \
    ROW(WorktimeProfileOvertimeRelation, 151, WorktimeProfile, OvertimeTimelineGroup)                           \
    ROW(WorktimeProfileShiftsRelation, 152, WorktimeProfile, WorktimeShift)                                     \
    ROW(WorktimeProfileTimelinesRelation, 153, WorktimeShift, WorkTimelineGroup)                                \
    ROW(WorktimeShiftsBreaksRelation, 154, WorktimeShift, Breaktime)                                            \
    ROW(MapCameraRelation, 161, Map, Camera)                                                                    \
    ROW(ACUHeadcountAreaReadersRelation, 169, HeadcountAreaACU, Reader)                                         \
    ROW(ACUHeadcountAreaRelation, 170, ACU, HeadcountAreaACU)                                                   \
    ROW(HeadcountAreaRulesRelation, 172, HeadcountRuleAbstract, HeadcountAreaAbstract)                          \
    ROW(RecordingRuleDoorsRelation, 203, RecordingRule, Door)                                                   \
    ROW(RecordingRuleGroupsRelation, 204, RecordingRule, AccessGroup)                                           \
    ROW(RecordingRuleUsersRelation, 205, RecordingRule, User)                                                   \
    ROW(WorkTimelineGroupArrivalReaderRelation, 225, Reader, WorkTimelineGroup)                                 \
    ROW(WorkTimelineGroupLeaveReaderRelation, 226, Reader, WorkTimelineGroup)                                   \
    ROW(WorktimeProfileAttendanceReportSettingsRelation, 227, WorktimeProfile, AttendanceReportSettings)        \
    ROW(TerminalsMonitorRelation, 295, MonitorProfile, WorktimeTerminal)                                        \
    ROW(WorkTimelineGroupArrivalTerminalRelation, 303, WorktimeTerminal, WorkTimelineGroup)                     \
    ROW(WorkTimelineGroupLeaveTerminalRelation, 304, WorktimeTerminal, WorkTimelineGroup)                       \
    ROW(RecordingRuleWorktimeTerminalRelation, 316, RecordingRule, WorktimeTerminal)                            \
    ROW(ObservationProfileTerminalRelation, 324, ObservationProfile, WorktimeTerminal)                          \
    ROW(BalanceHandlingConfigDayOffTypeRelation, 330, BalanceHandlingConfiguration, DayOffType)                 \
    ROW(BalanceHandlingConfigOvertimeTypeRelation, 331, BalanceHandlingConfiguration, OvertimeType)             \
    ROW(BalancePeriodOverrideConfigRelation, 334, BalancePeriod, BalanceHandlingConfiguration)                  \
    ROW(BalanceRestdayOvertimeTypeRelation, 335, WorktimeProfile, OvertimeType)                                 \
    ROW(BalanceWorkdayOvertimeTypeRelation, 336, WorktimeProfile, OvertimeType)                                 \
    ROW(WorkTimelineGroupAttendanceReportSettingsRelation, 341, WorkTimelineGroup, AttendanceReportSettings)    \
    ROW(WorktimeProfileBalancePeriodRelation, 342, WorktimeProfile, BalancePeriod)                              \
    ROW(WorktimeProfileDefaultBalanceConfigurationRelation, 343, WorktimeProfile, BalanceHandlingConfiguration) \
    ROW(WorktimeProfileRestDayTimelineRelation, 344, WorktimeProfile, WorkTimelineGroup)                        \
    ROW(OvertimeTimelineShiftsRelation, 352, OvertimeTimeline, WorktimeShift)                                   \
    ROW(WorktimeProfileAllowedActivitiesRelation, 372, WorktimeProfile, ActivityCode)                           \
    ROW(WorktimeProfileOvertimeScheduleRelation, 447, WorktimeProfile, OvertimeSchedule)                        \
    ROW(WorktimeProfileBagCheckConfigsRelation, 451, WorktimeProfile, BagcheckConfig)                           \
    ROW(CompanyCalendarRecordingRulesRelation, 469, RecordingRule, CompanyCalendar)                             \
    ROW(CompanyCalendarWorktimeProfilesRelation, 472, WorktimeProfile, CompanyCalendar)

namespace orvane::client {

// Each row must match its class: the ids are what the server files the relations under, the
// end classes what the listing casts the index's entities to.
#define ORVANE_CHANGE_COLLECTED_RELATION_INSTANCE(Class, Id, First, Second)                                  \
    static_assert(static_cast<int>(db::Class::TypeId) == (Id), #Class " has another type id");               \
    static_assert(std::is_same_v<db::Class::FirstType, db::First>, #Class " links another first class");     \
    static_assert(std::is_same_v<db::Class::SecondType, db::Second>, #Class " links another second class");  \
    template void EntityManager::diffRelationsWithOther<db::Class>(std::shared_ptr<common::DataSet>) const;  \
    template QList<RelationEntry<db::Class>> EntityManager::relationsOfType<db::Class>(const EntityManager*)  \
        const;                                                                                                 \
    template QList<RelationEntry<db::Class>> EntityManager::relationsOfTypeFromManager<db::Class>(            \
        const EntityManager*) const;

ORVANE_CHANGE_COLLECTED_RELATIONS(ORVANE_CHANGE_COLLECTED_RELATION_INSTANCE)

#undef ORVANE_CHANGE_COLLECTED_RELATION_INSTANCE
#undef ORVANE_CHANGE_COLLECTED_RELATIONS

} // namespace orvane::client
