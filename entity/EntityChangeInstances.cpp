#include "entity/EntityChangeTracking.h"

#include "libs/entity/ACU.h"
#include "libs/entity/APBRuleExceptionGroup.h"
#include "libs/entity/APBRuleExceptionUser.h"
#include "libs/entity/AccessGroup.h"
#include "libs/entity/AccessPrivilege.h"
#include "libs/entity/AccessTimeline.h"
#include "libs/entity/AccessZone.h"
#include "libs/entity/ActivityCodeAssignment.h"
#include "libs/entity/AdminGroup.h"
#include "libs/entity/AdminPreferences.h"
#include "libs/entity/AdminPrivilege.h"
#include "libs/entity/Administrator.h"
#include "libs/entity/AntiPassbackAreaACU.h"
#include "libs/entity/AntiPassbackAreaGlobal.h"
#include "libs/entity/AntiPassbackConfig.h"
#include "libs/entity/AttendanceReportSettings.h"
#include "libs/entity/AutomatedReportRule.h"
#include "libs/entity/BagcheckConfig.h"
#include "libs/entity/BalanceHandlingConfiguration.h"
#include "libs/entity/BalancePeriod.h"
#include "libs/entity/Breaktime.h"
#include "libs/entity/CalendarDayOffEntry.h"
#include "libs/entity/CalendarException.h"
#include "libs/entity/Camera.h"
#include "libs/entity/Card.h"
#include "libs/entity/CardStatus.h"
#include "libs/entity/CardType.h"
#include "libs/entity/Certificate.h"
#include "libs/entity/CertificateType.h"
#include "libs/entity/CompanyCalendar.h"
#include "libs/entity/CustomActivity.h"
#include "libs/entity/CustomField.h"
#include "libs/entity/DayOffLimitCorrection.h"
#include "libs/entity/DayOffType.h"
#include "libs/entity/DayType.h"
#include "libs/entity/Department.h"
#include "libs/entity/DisasterPlan.h"
#include "libs/entity/Door.h"
#include "libs/entity/DoorProfile.h"
#include "libs/entity/DoorTimeline.h"
#include "libs/entity/EmailLogDataHandlingRule.h"
#include "libs/entity/EmailNotificationRule.h"
#include "libs/entity/EvacuationArea.h"
#include "libs/entity/EventDataHandlingRule.h"
#include "libs/entity/FingerprintTemplate.h"
#include "libs/entity/GuestDeletion_Configuration.h"
#include "libs/entity/GuestType.h"
#include "libs/entity/HeadcountAreaACU.h"
#include "libs/entity/HeadcountAreaGlobal.h"
#include "libs/entity/HeadcountLimitConfig.h"
#include "libs/entity/HeadcountRuleExceptionGroup.h"
#include "libs/entity/HeadcountRuleExceptionUser.h"
#include "libs/entity/HeadcountRuleGroupMaximum.h"
#include "libs/entity/HeadcountRuleGuestLimit.h"
#include "libs/entity/HeadcountRuleTotalLimit.h"
#include "libs/entity/InactiveGuestDataHandlingRule.h"
#include "libs/entity/InactiveUserDataHandlingRule.h"
#include "libs/entity/InterlockConfig.h"
#include "libs/entity/ManagedCompany.h"
#include "libs/entity/Map.h"
#include "libs/entity/MasterlockConfigACU.h"
#include "libs/entity/MasterlockConfigGlobal.h"
#include "libs/entity/MonitorProfile.h"
#include "libs/entity/MulticardConfig.h"
#include "libs/entity/MulticardGroupUser.h"
#include "libs/entity/MulticardRuleExceptionGroup.h"
#include "libs/entity/MulticardRuleExceptionUser.h"
#include "libs/entity/MulticardRuleGroupMinimum.h"
#include "libs/entity/MulticardRuleMandatoryUser.h"
#include "libs/entity/ObservationProfile.h"
#include "libs/entity/OvertimeSchedule.h"
#include "libs/entity/OvertimeTimeline.h"
#include "libs/entity/OvertimeTimelineGroup.h"
#include "libs/entity/OvertimeType.h"
#include "libs/entity/PatrolRoute.h"
#include "libs/entity/PowerSupplyUnit.h"
#include "libs/entity/QRPrint_Configuration.h"
#include "libs/entity/Reader.h"
#include "libs/entity/RecordingRule.h"
#include "libs/entity/RecurringHoliday.h"
#include "libs/entity/SavedFilter.h"
#include "libs/entity/ScheduledTask.h"
#include "libs/entity/SurveillanceProfile.h"
#include "libs/entity/TicketRule.h"
#include "libs/entity/TimeProfile.h"
#include "libs/entity/TimelineGroup.h"
#include "libs/entity/Truck_Truck.h"
#include "libs/entity/Truck_VehicleGroup.h"
#include "libs/entity/UnusedVehicleDataHandlingRule.h"
#include "libs/entity/User.h"
#include "libs/entity/UserCalendarEntryAbstract.h"
#include "libs/entity/UserCalendarLocking.h"
#include "libs/entity/UserCalendarNote.h"
#include "libs/entity/VehicleHistoryDataHandlingRule.h"
#include "libs/entity/VideoRecorder.h"
#include "libs/entity/VisitorCompany.h"
#include "libs/entity/WorkResourcesTemplate.h"
#include "libs/entity/WorkRole.h"
#include "libs/entity/WorkTimeline.h"
#include "libs/entity/WorkTimelineGroup.h"
#include "libs/entity/WorktimeCacheDataHandlingRule.h"
#include "libs/entity/WorktimeCorrection.h"
#include "libs/entity/WorktimeLogEntry.h"
#include "libs/entity/WorktimeProfile.h"
#include "libs/entity/WorktimeShift.h"
#include "libs/entity/WorktimeTerminal.h"
#include "libs/entity/WorktimeTerminalOverrideConfig.h"
#include "libs/entity/WorktimeWebConfig.h"

// Every entity class whose changes an editing screen collects, with its entity type id.
#define ORVANE_CHANGE_COLLECTED_ENTITIES(ROW) \
    ROW(ACU, 0)                              \
    ROW(AccessGroup, 1)                      \
    ROW(AccessPrivilege, 2)                  \
    ROW(AccessZone, 4)                       \
    ROW(AdminGroup, 6)                       \
    ROW(AdminPreferences, 7)                 \
    ROW(AdminPrivilege, 8)                   \
    ROW(Administrator, 9)                    \
    ROW(BagcheckConfig, 13)                  \
    ROW(CalendarException, 18)               \
    ROW(Card, 19)                            \
    ROW(CardType, 20)                        \
    ROW(Department, 23)                      \
    ROW(Door, 24)                            \
    ROW(DoorProfile, 25)                     \
    ROW(HeadcountRuleExceptionGroup, 32)     \
    ROW(HeadcountRuleExceptionUser, 33)      \
    ROW(HeadcountRuleGroupMaximum, 34)       \
    ROW(HeadcountRuleGuestLimit, 35)         \
    ROW(HeadcountRuleTotalLimit, 36)         \
    ROW(InterlockConfig, 38)                 \
    ROW(Map, 39)                             \
    ROW(MonitorProfile, 42)                  \
    ROW(MulticardGroupUser, 43)              \
    ROW(MulticardRuleExceptionGroup, 45)     \
    ROW(MulticardRuleExceptionUser, 46)      \
    ROW(MulticardRuleGroupMinimum, 47)       \
    ROW(MulticardRuleMandatoryUser, 48)      \
    ROW(ObservationProfile, 49)              \
    ROW(Reader, 53)                          \
    ROW(ScheduledTask, 54)                   \
    ROW(TimeProfile, 57)                     \
    ROW(TimelineGroup, 60)                   \
    ROW(User, 63)                            \
    ROW(APBRuleExceptionGroup, 65)           \
    ROW(APBRuleExceptionUser, 66)            \
    ROW(DoorTimeline, 68)                    \
    ROW(MasterlockConfigACU, 70)             \
    ROW(DayOffType, 72)                      \
    ROW(OvertimeType, 73)                    \
    ROW(UserCalendarEntryAbstract, 75)       \
    ROW(WorkTimeline, 76)                    \
    ROW(WorktimeProfile, 77)                 \
    ROW(WorktimeShift, 78)                   \
    ROW(CalendarDayOffEntry, 79)             \
    ROW(OvertimeTimeline, 81)                \
    ROW(Breaktime, 82)                       \
    ROW(MulticardConfig, 83)                 \
    ROW(SavedFilter, 84)                     \
    ROW(CustomActivity, 85)                  \
    ROW(WorktimeCorrection, 86)              \
    ROW(MasterlockConfigGlobal, 99)          \
    ROW(PatrolRoute, 102)                    \
    ROW(WorkTimelineGroup, 115)              \
    ROW(OvertimeTimelineGroup, 116)          \
    ROW(Camera, 117)                         \
    ROW(SurveillanceProfile, 118)            \
    ROW(AntiPassbackAreaGlobal, 120)         \
    ROW(AntiPassbackConfig, 121)             \
    ROW(AntiPassbackAreaACU, 122)            \
    ROW(HeadcountAreaGlobal, 124)            \
    ROW(HeadcountLimitConfig, 125)           \
    ROW(HeadcountAreaACU, 126)               \
    ROW(PowerSupplyUnit, 128)                \
    ROW(CardStatus, 130)                     \
    ROW(GuestType, 136)                      \
    ROW(DayType, 138)                        \
    ROW(RecurringHoliday, 139)               \
    ROW(VideoRecorder, 142)                  \
    ROW(RecordingRule, 143)                  \
    ROW(EvacuationArea, 144)                 \
    ROW(Truck_Truck, 146)                    \
    ROW(AutomatedReportRule, 147)            \
    ROW(ActivityCodeAssignment, 148)         \
    ROW(AttendanceReportSettings, 149)       \
    ROW(WorktimeLogEntry, 151)               \
    ROW(WorktimeTerminal, 152)               \
    ROW(EventDataHandlingRule, 155)          \
    ROW(InactiveGuestDataHandlingRule, 156)  \
    ROW(InactiveUserDataHandlingRule, 157)   \
    ROW(DisasterPlan, 160)                   \
    ROW(WorktimeWebConfig, 167)              \
    ROW(Truck_VehicleGroup, 170)             \
    ROW(EmailLogDataHandlingRule, 184)       \
    ROW(WorktimeCacheDataHandlingRule, 185)  \
    ROW(EmailNotificationRule, 187)          \
    ROW(AccessTimeline, 189)                 \
    ROW(FingerprintTemplate, 192)            \
    ROW(BalanceHandlingConfiguration, 194)   \
    ROW(BalancePeriod, 195)                  \
    ROW(DayOffLimitCorrection, 196)          \
    ROW(TicketRule, 197)                     \
    ROW(UserCalendarLocking, 200)            \
    ROW(UserCalendarNote, 201)               \
    ROW(UnusedVehicleDataHandlingRule, 243)  \
    ROW(VehicleHistoryDataHandlingRule, 244) \
    ROW(OvertimeSchedule, 250)               \
    ROW(Certificate, 258)                    \
    ROW(CertificateType, 259)                \
    ROW(CustomField, 260)                    \
    ROW(CompanyCalendar, 264)                \
    ROW(ManagedCompany, 265)                 \
    ROW(VisitorCompany, 267)                 \
    ROW(WorktimeTerminalOverrideConfig, 269) \
    ROW(QRPrint_Configuration, 274)          \
    ROW(GuestDeletion_Configuration, 277)    \
    ROW(WorkRole, 280)                       \
    ROW(WorkResourcesTemplate, 281)

namespace orvane::client {

// The entity type ids stay what the server knows them by.
#define ORVANE_CHANGE_COLLECTED_ENTITY_INSTANCE(Class, Id)                                     \
    static_assert(static_cast<int>(db::Class::TypeId) == (Id), #Class " has another type id"); \
    template void EntityManager::collectEntityChanges<db::Class>(std::shared_ptr<common::DataSet>) const;

ORVANE_CHANGE_COLLECTED_ENTITIES(ORVANE_CHANGE_COLLECTED_ENTITY_INSTANCE)

#undef ORVANE_CHANGE_COLLECTED_ENTITY_INSTANCE
#undef ORVANE_CHANGE_COLLECTED_ENTITIES

} // namespace orvane::client
