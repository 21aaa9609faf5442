// Files the entity and relation classes A (compiled on its own: registration
// instantiates every class, which is costly in one translation unit).
#include "libs/entity/registration/ModelRegistration.h"

#include "libs/entity/AbstractDataHandlingRule.h"
#include "libs/entity/AccessGroup.h"
#include "libs/entity/AccessGroupPrivilegesRelation.h"
#include "libs/entity/AccessGroupUserRelation.h"
#include "libs/entity/AccessPrivilege.h"
#include "libs/entity/AccessTimeline.h"
#include "libs/entity/AccessZone.h"
#include "libs/entity/ActivityCode.h"
#include "libs/entity/ActivityCodeAssignment.h"
#include "libs/entity/ActivityCodeAssignmentCodeRelation.h"
#include "libs/entity/ActivityCodeAssignmentProfileRelation.h"
#include "libs/entity/ActivityCodeAssignmentReaderRelation.h"
#include "libs/entity/ActivityCodeAssignmentZoneRelation.h"
#include "libs/entity/ACU.h"
#include "libs/entity/ACUAntiPassbackAreaReadersRelation.h"
#include "libs/entity/ACUAntiPassbackAreaRelation.h"
#include "libs/entity/ACUAntiPassbackConfigRelation.h"
#include "libs/entity/ACUHeadcountAreaReadersRelation.h"
#include "libs/entity/ACUHeadcountAreaRelation.h"
#include "libs/entity/ACUHeadcountLimitConfigRelation.h"
#include "libs/entity/ACUInterlockConfigRelation.h"
#include "libs/entity/ACUMasterlockConfigReadersRelation.h"
#include "libs/entity/ACUMasterlockConfigRelation.h"
#include "libs/entity/ACUPowerSupplyRelation.h"
#include "libs/entity/ACUStatus.h"
#include "libs/entity/AdminGroup.h"
#include "libs/entity/AdminGroupRelation.h"
#include "libs/entity/AdminGroupsPrivilegesRelation.h"
#include "libs/entity/Administrator.h"
#include "libs/entity/AdminPreferences.h"
#include "libs/entity/AdminPrivilege.h"
#include "libs/entity/AntiPassbackAreaAbstract.h"
#include "libs/entity/AntiPassbackAreaACU.h"
#include "libs/entity/AntiPassbackAreaGlobal.h"
#include "libs/entity/AntiPassbackAreaRulesRelation.h"
#include "libs/entity/AntiPassbackConfig.h"
#include "libs/entity/AntiPassbackRuleAbstract.h"
#include "libs/entity/APBExceptionGroupRulesRelation.h"
#include "libs/entity/APBExceptionUserRulesRelation.h"
#include "libs/entity/APBRuleExceptionGroup.h"
#include "libs/entity/APBRuleExceptionUser.h"
#include "libs/entity/AttendanceReportSettings.h"
#include "libs/entity/AttendanceRequest.h"
#include "libs/entity/AuditLogEntryAbstract.h"
#include "libs/entity/AutomatedReportLogEntry.h"
#include "libs/entity/AutomatedReportRule.h"
#include "libs/entity/AutomatedReportRuleAdminsRelation.h"

namespace orvane::db::registration {

void registerModelClassesA()
{
    registerEntityClass<AbstractDataHandlingRule>();
    registerEntityClass<AccessGroup>();
    registerRelationClass<AccessGroupPrivilegesRelation>();
    registerRelationClass<AccessGroupUserRelation>();
    registerEntityClass<AccessPrivilege>();
    registerEntityClass<AccessTimeline>();
    registerEntityClass<AccessZone>();
    registerEntityClass<ActivityCode>();
    registerEntityClass<ActivityCodeAssignment>();
    registerRelationClass<ActivityCodeAssignmentCodeRelation>();
    registerRelationClass<ActivityCodeAssignmentProfileRelation>();
    registerRelationClass<ActivityCodeAssignmentReaderRelation>();
    registerRelationClass<ActivityCodeAssignmentZoneRelation>();
    registerEntityClass<ACU>();
    registerRelationClass<ACUAntiPassbackAreaReadersRelation>();
    registerRelationClass<ACUAntiPassbackAreaRelation>();
    registerRelationClass<ACUAntiPassbackConfigRelation>();
    registerRelationClass<ACUHeadcountAreaReadersRelation>();
    registerRelationClass<ACUHeadcountAreaRelation>();
    registerRelationClass<ACUHeadcountLimitConfigRelation>();
    registerRelationClass<ACUInterlockConfigRelation>();
    registerRelationClass<ACUMasterlockConfigReadersRelation>();
    registerRelationClass<ACUMasterlockConfigRelation>();
    registerRelationClass<ACUPowerSupplyRelation>();
    registerEntityClass<ACUStatus>();
    registerEntityClass<AdminGroup>();
    registerRelationClass<AdminGroupRelation>();
    registerRelationClass<AdminGroupsPrivilegesRelation>();
    registerEntityClass<Administrator>();
    registerEntityClass<AdminPreferences>();
    registerEntityClass<AdminPrivilege>();
    registerEntityClass<AntiPassbackAreaAbstract>();
    registerEntityClass<AntiPassbackAreaACU>();
    registerEntityClass<AntiPassbackAreaGlobal>();
    registerRelationClass<AntiPassbackAreaRulesRelation>();
    registerEntityClass<AntiPassbackConfig>();
    registerEntityClass<AntiPassbackRuleAbstract>();
    registerRelationClass<APBExceptionGroupRulesRelation>();
    registerRelationClass<APBExceptionUserRulesRelation>();
    registerEntityClass<APBRuleExceptionGroup>();
    registerEntityClass<APBRuleExceptionUser>();
    registerEntityClass<AttendanceReportSettings>();
    registerEntityClass<AttendanceRequest>();
    registerEntityClass<AuditLogEntryAbstract>();
    registerEntityClass<AutomatedReportLogEntry>();
    registerEntityClass<AutomatedReportRule>();
    registerRelationClass<AutomatedReportRuleAdminsRelation>();
}

} // namespace orvane::db::registration
