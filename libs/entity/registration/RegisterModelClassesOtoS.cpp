// Files the entity and relation classes O to S (compiled on its own: registration
// instantiates every class, which is costly in one translation unit).
#include "libs/entity/registration/ModelRegistration.h"

#include "libs/entity/ObservationProfile.h"
#include "libs/entity/ObservationProfileAdminGroupRelation.h"
#include "libs/entity/ObservationProfileAdminRelation.h"
#include "libs/entity/ObservationProfileReaderRelation.h"
#include "libs/entity/ObservationProfileTerminalRelation.h"
#include "libs/entity/ObservationProfileZoneRelation.h"
#include "libs/entity/OvertimeSchedule.h"
#include "libs/entity/OvertimeScheduleAffectedUserRelation.h"
#include "libs/entity/OvertimeTimeline.h"
#include "libs/entity/OvertimeTimelineGroup.h"
#include "libs/entity/OvertimeTimelineOvertimeTypeRelation.h"
#include "libs/entity/OvertimeTimelineShiftsRelation.h"
#include "libs/entity/OvertimeType.h"
#include "libs/entity/PatrolRoute.h"
#include "libs/entity/PatrolRouteGuardGroupsRelation.h"
#include "libs/entity/PatrolRouteGuardUsersRelation.h"
#include "libs/entity/PatrolRouteIssuersRelation.h"
#include "libs/entity/PatrolRouteObserversRelation.h"
#include "libs/entity/PatrolRouteReadersRelation.h"
#include "libs/entity/PatrolRouteSchedulesRelation.h"
#include "libs/entity/PatrolRouteTraversal.h"
#include "libs/entity/PatrolRouteTraversalsRelation.h"
#include "libs/entity/PendingChangeData.h"
#include "libs/entity/PowerSupplyUnit.h"
#include "libs/entity/PrivilegesTimeProfileRelation.h"
#include "libs/entity/QRPrint_Configuration.h"
#include "libs/entity/QRPrint_ConfigurationACURelation.h"
#include "libs/entity/QRPrint_ConfigurationDefaultGuestTypeRelation.h"
#include "libs/entity/QRPrint_ConfigurationResponsibleAdministratorsRelation.h"
#include "libs/entity/QRPrint_ConfigurationResponsibleUsersRelation.h"
#include "libs/entity/Reader.h"
#include "libs/entity/ReaderACURelation.h"
#include "libs/entity/ReaderPrivilegesRelation.h"
#include "libs/entity/ReaderStatus.h"
#include "libs/entity/ReaderSupportedCardTypesRelation.h"
#include "libs/entity/RecordingRule.h"
#include "libs/entity/RecordingRuleDoorsRelation.h"
#include "libs/entity/RecordingRuleGroupsRelation.h"
#include "libs/entity/RecordingRuleUsersRelation.h"
#include "libs/entity/RecordingRuleWorktimeTerminalRelation.h"
#include "libs/entity/RecurringHoliday.h"
#include "libs/entity/RecurringHolidayTypeRelation.h"
#include "libs/entity/SavedFilter.h"
#include "libs/entity/SavedFilterAutomatedReportRulesRelation.h"
#include "libs/entity/ScheduledTask.h"
#include "libs/entity/ScheduledTaskAutomatedReportRelation.h"
#include "libs/entity/SurveillanceProfile.h"
#include "libs/entity/SurveillanceProfileAdminGroupRelation.h"
#include "libs/entity/SurveillanceProfileCameraRelation.h"

namespace orvane::db::registration {

void registerModelClassesOtoS()
{
    registerEntityClass<ObservationProfile>();
    registerRelationClass<ObservationProfileAdminGroupRelation>();
    registerRelationClass<ObservationProfileAdminRelation>();
    registerRelationClass<ObservationProfileReaderRelation>();
    registerRelationClass<ObservationProfileTerminalRelation>();
    registerRelationClass<ObservationProfileZoneRelation>();
    registerEntityClass<OvertimeSchedule>();
    registerRelationClass<OvertimeScheduleAffectedUserRelation>();
    registerEntityClass<OvertimeTimeline>();
    registerEntityClass<OvertimeTimelineGroup>();
    registerRelationClass<OvertimeTimelineOvertimeTypeRelation>();
    registerRelationClass<OvertimeTimelineShiftsRelation>();
    registerEntityClass<OvertimeType>();
    registerEntityClass<PatrolRoute>();
    registerRelationClass<PatrolRouteGuardGroupsRelation>();
    registerRelationClass<PatrolRouteGuardUsersRelation>();
    registerRelationClass<PatrolRouteIssuersRelation>();
    registerRelationClass<PatrolRouteObserversRelation>();
    registerRelationClass<PatrolRouteReadersRelation>();
    registerRelationClass<PatrolRouteSchedulesRelation>();
    registerEntityClass<PatrolRouteTraversal>();
    registerRelationClass<PatrolRouteTraversalsRelation>();
    registerEntityClass<PendingChangeData>();
    registerEntityClass<PowerSupplyUnit>();
    registerRelationClass<PrivilegesTimeProfileRelation>();
    registerEntityClass<QRPrint_Configuration>();
    registerRelationClass<QRPrint_ConfigurationACURelation>();
    registerRelationClass<QRPrint_ConfigurationDefaultGuestTypeRelation>();
    registerRelationClass<QRPrint_ConfigurationResponsibleAdministratorsRelation>();
    registerRelationClass<QRPrint_ConfigurationResponsibleUsersRelation>();
    registerEntityClass<Reader>();
    registerRelationClass<ReaderACURelation>();
    registerRelationClass<ReaderPrivilegesRelation>();
    registerEntityClass<ReaderStatus>();
    registerRelationClass<ReaderSupportedCardTypesRelation>();
    registerEntityClass<RecordingRule>();
    registerRelationClass<RecordingRuleDoorsRelation>();
    registerRelationClass<RecordingRuleGroupsRelation>();
    registerRelationClass<RecordingRuleUsersRelation>();
    registerRelationClass<RecordingRuleWorktimeTerminalRelation>();
    registerEntityClass<RecurringHoliday>();
    registerRelationClass<RecurringHolidayTypeRelation>();
    registerEntityClass<SavedFilter>();
    registerRelationClass<SavedFilterAutomatedReportRulesRelation>();
    registerEntityClass<ScheduledTask>();
    registerRelationClass<ScheduledTaskAutomatedReportRelation>();
    registerEntityClass<SurveillanceProfile>();
    registerRelationClass<SurveillanceProfileAdminGroupRelation>();
    registerRelationClass<SurveillanceProfileCameraRelation>();
}

} // namespace orvane::db::registration
