// Files the entity and relation classes D to E (compiled on its own: registration
// instantiates every class, which is costly in one translation unit).
#include "libs/entity/registration/ModelRegistration.h"

#include "libs/entity/DashboardSettings.h"
#include "libs/entity/DataHandlingRuleAdminsRelation.h"
#include "libs/entity/DayOffLimitCorrection.h"
#include "libs/entity/DayOffLimitCorrectionDayOffTypeRelation.h"
#include "libs/entity/DayOffType.h"
#include "libs/entity/DayOffTypeUserRelation.h"
#include "libs/entity/DayType.h"
#include "libs/entity/DefaultDepartmentResponsibleRelation.h"
#include "libs/entity/DefaultRestdayOvertimeTypeRelation.h"
#include "libs/entity/DefaultWorkdayOvertimeTypeRelation.h"
#include "libs/entity/Delegacy.h"
#include "libs/entity/Department.h"
#include "libs/entity/DepartmentAdministratorsRelation.h"
#include "libs/entity/DepartmentAllowedWorkRolesRelation.h"
#include "libs/entity/DepartmentParentRelation.h"
#include "libs/entity/DepartmentResponsibleUserRelation.h"
#include "libs/entity/DepartmentSubDepartmentsRelation.h"
#include "libs/entity/DepartmentUserRelation.h"
#include "libs/entity/DisasterPlan.h"
#include "libs/entity/DisasterPlanExecutorAdministratorRelation.h"
#include "libs/entity/DisasterPlansAuxRelayACUsRelation.h"
#include "libs/entity/DisasterPlansControlledDoorsRelation.h"
#include "libs/entity/DisasterPlansNotificateAdministratorsRelation.h"
#include "libs/entity/DisasterPlansSpecialCardReadersRelation.h"
#include "libs/entity/DisasterPlansSpecialCardsRelation.h"
#include "libs/entity/DisasterPlansThreatCodeReaderRelation.h"
#include "libs/entity/DisasterPlanTriggerAuxInputACUsRelation.h"
#include "libs/entity/Door.h"
#include "libs/entity/DoorCameraRelation.h"
#include "libs/entity/DoorFirstCardUsersRelation.h"
#include "libs/entity/DoorProfile.h"
#include "libs/entity/DoorProfileDoorRelation.h"
#include "libs/entity/DoorProfileDoorTimelineRelation.h"
#include "libs/entity/DoorReaderRelation.h"
#include "libs/entity/DoorsMonitorRelation.h"
#include "libs/entity/DoorStatus.h"
#include "libs/entity/DoorTimeline.h"
#include "libs/entity/EmailLogDataHandlingRule.h"
#include "libs/entity/EmailLogEntry.h"
#include "libs/entity/EmailLogEntryAutomatedReportRelation.h"
#include "libs/entity/EmailNotificationRule.h"
#include "libs/entity/EmailNotificationRuleACUsRelation.h"
#include "libs/entity/EmailNotificationRuleAdministratorsRelation.h"
#include "libs/entity/EmailNotificationRuleDoorsRelation.h"
#include "libs/entity/EmailNotificationRuleGroupsRelation.h"
#include "libs/entity/EmailNotificationRuleUsersRelation.h"
#include "libs/entity/Evacuation.h"
#include "libs/entity/EvacuationArea.h"
#include "libs/entity/EvacuationAreaACUsRelation.h"
#include "libs/entity/EvacuationAreaManagerAdminsRelation.h"
#include "libs/entity/EvacuationAreaNotifyAdminsRelation.h"
#include "libs/entity/EvacuationAreaTerminalsRelation.h"
#include "libs/entity/EvacuationUserRelation.h"
#include "libs/entity/Event.h"
#include "libs/entity/EventDataHandlingRule.h"
#include "libs/entity/EventDataHandlingRuleDoorsRelation.h"

namespace orvane::db::registration {

void registerModelClassesDtoE()
{
    registerEntityClass<DashboardSettings>();
    registerRelationClass<DataHandlingRuleAdminsRelation>();
    registerEntityClass<DayOffLimitCorrection>();
    registerRelationClass<DayOffLimitCorrectionDayOffTypeRelation>();
    registerEntityClass<DayOffType>();
    registerRelationClass<DayOffTypeUserRelation>();
    registerEntityClass<DayType>();
    registerRelationClass<DefaultDepartmentResponsibleRelation>();
    registerRelationClass<DefaultRestdayOvertimeTypeRelation>();
    registerRelationClass<DefaultWorkdayOvertimeTypeRelation>();
    registerEntityClass<Delegacy>();
    registerEntityClass<Department>();
    registerRelationClass<DepartmentAdministratorsRelation>();
    registerRelationClass<DepartmentAllowedWorkRolesRelation>();
    registerRelationClass<DepartmentParentRelation>();
    registerRelationClass<DepartmentResponsibleUserRelation>();
    registerRelationClass<DepartmentSubDepartmentsRelation>();
    registerRelationClass<DepartmentUserRelation>();
    registerEntityClass<DisasterPlan>();
    registerRelationClass<DisasterPlanExecutorAdministratorRelation>();
    registerRelationClass<DisasterPlansAuxRelayACUsRelation>();
    registerRelationClass<DisasterPlansControlledDoorsRelation>();
    registerRelationClass<DisasterPlansNotificateAdministratorsRelation>();
    registerRelationClass<DisasterPlansSpecialCardReadersRelation>();
    registerRelationClass<DisasterPlansSpecialCardsRelation>();
    registerRelationClass<DisasterPlansThreatCodeReaderRelation>();
    registerRelationClass<DisasterPlanTriggerAuxInputACUsRelation>();
    registerEntityClass<Door>();
    registerRelationClass<DoorCameraRelation>();
    registerRelationClass<DoorFirstCardUsersRelation>();
    registerEntityClass<DoorProfile>();
    registerRelationClass<DoorProfileDoorRelation>();
    registerRelationClass<DoorProfileDoorTimelineRelation>();
    registerRelationClass<DoorReaderRelation>();
    registerRelationClass<DoorsMonitorRelation>();
    registerEntityClass<DoorStatus>();
    registerEntityClass<DoorTimeline>();
    registerEntityClass<EmailLogDataHandlingRule>();
    registerEntityClass<EmailLogEntry>();
    registerRelationClass<EmailLogEntryAutomatedReportRelation>();
    registerEntityClass<EmailNotificationRule>();
    registerRelationClass<EmailNotificationRuleACUsRelation>();
    registerRelationClass<EmailNotificationRuleAdministratorsRelation>();
    registerRelationClass<EmailNotificationRuleDoorsRelation>();
    registerRelationClass<EmailNotificationRuleGroupsRelation>();
    registerRelationClass<EmailNotificationRuleUsersRelation>();
    registerEntityClass<Evacuation>();
    registerEntityClass<EvacuationArea>();
    registerRelationClass<EvacuationAreaACUsRelation>();
    registerRelationClass<EvacuationAreaManagerAdminsRelation>();
    registerRelationClass<EvacuationAreaNotifyAdminsRelation>();
    registerRelationClass<EvacuationAreaTerminalsRelation>();
    registerRelationClass<EvacuationUserRelation>();
    registerEntityClass<Event>();
    registerEntityClass<EventDataHandlingRule>();
    registerRelationClass<EventDataHandlingRuleDoorsRelation>();
}

} // namespace orvane::db::registration
