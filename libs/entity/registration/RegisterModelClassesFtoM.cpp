// Files the entity and relation classes F to M (compiled on its own: registration
// instantiates every class, which is costly in one translation unit).
#include "libs/entity/registration/ModelRegistration.h"

#include "libs/entity/FingerprintTemplate.h"
#include "libs/entity/FingerprintUserRelation.h"
#include "libs/entity/GlobalAntiPassbackAreaZonesRelation.h"
#include "libs/entity/GlobalHeadcountAreaZonesRelation.h"
#include "libs/entity/GlobalMasterlockConfigZonesRelation.h"
#include "libs/entity/GuestDataHandlingRuleGuestTypeRelation.h"
#include "libs/entity/GuestDeletion_Configuration.h"
#include "libs/entity/GuestDeletion_ConfigurationGuestTypeRelation.h"
#include "libs/entity/GuestDeletion_ConfigurationScheduledTaskRelation.h"
#include "libs/entity/GuestType.h"
#include "libs/entity/GuestTypeInvalidatorReadersRelation.h"
#include "libs/entity/GuestTypePrivilegesRelation.h"
#include "libs/entity/GuestTypeTicketRulesRelation.h"
#include "libs/entity/GuestTypeUsersRelation.h"
#include "libs/entity/HeadcountAreaAbstract.h"
#include "libs/entity/HeadcountAreaACU.h"
#include "libs/entity/HeadcountAreaGlobal.h"
#include "libs/entity/HeadcountAreaRulesRelation.h"
#include "libs/entity/HeadcountExceptionGroupRulesRelation.h"
#include "libs/entity/HeadcountExceptionUserRulesRelation.h"
#include "libs/entity/HeadcountGroupRulesRelation.h"
#include "libs/entity/HeadcountLimitConfig.h"
#include "libs/entity/HeadcountRuleAbstract.h"
#include "libs/entity/HeadcountRuleExceptionGroup.h"
#include "libs/entity/HeadcountRuleExceptionUser.h"
#include "libs/entity/HeadcountRuleGroupMaximum.h"
#include "libs/entity/HeadcountRuleGuestLimit.h"
#include "libs/entity/HeadcountRuleTotalLimit.h"
#include "libs/entity/InactiveGuestDataHandlingRule.h"
#include "libs/entity/InactiveUserDataHandlingRule.h"
#include "libs/entity/InterlockConfig.h"
#include "libs/entity/InterlockConfigDoorsRelation.h"
#include "libs/entity/LatestRepositoryData.h"
#include "libs/entity/Lunmar_CategoryUsersRelation.h"
#include "libs/entity/Lunmar_ConfigUsersRelation.h"
#include "libs/entity/ManagedCompany.h"
#include "libs/entity/ManagedCompanyCamerasRelation.h"
#include "libs/entity/ManagedCompanyReadersRelation.h"
#include "libs/entity/ManagedCompanyTerminalsRelation.h"
#include "libs/entity/ManagedCompanyZonesRelation.h"
#include "libs/entity/Map.h"
#include "libs/entity/MapACURelation.h"
#include "libs/entity/MapCameraRelation.h"
#include "libs/entity/MapDoorRelation.h"
#include "libs/entity/MapTerminalRelation.h"
#include "libs/entity/MasterlockConfigAbstract.h"
#include "libs/entity/MasterlockConfigACU.h"
#include "libs/entity/MasterlockConfigGlobal.h"
#include "libs/entity/MasterlockConfigGroupsRelation.h"
#include "libs/entity/MasterlockConfigUsersRelation.h"
#include "libs/entity/MonitorProfile.h"
#include "libs/entity/MonitorProfileAdminGroupRelation.h"
#include "libs/entity/Morrek_CompanyResponsibleUserRelation.h"
#include "libs/entity/MulticardConfig.h"
#include "libs/entity/MulticardConfigReaderRelation.h"
#include "libs/entity/MulticardConfigRulesRelation.h"
#include "libs/entity/MulticardConfigZoneRelation.h"
#include "libs/entity/MulticardExceptionGroupRulesRelation.h"
#include "libs/entity/MulticardExceptionUserRulesRelation.h"
#include "libs/entity/MulticardGroupRulesRelation.h"
#include "libs/entity/MulticardGroupUser.h"
#include "libs/entity/MulticardMandatoryUserRulesRelation.h"
#include "libs/entity/MulticardRuleAbstract.h"
#include "libs/entity/MulticardRuleExceptionGroup.h"
#include "libs/entity/MulticardRuleExceptionUser.h"
#include "libs/entity/MulticardRuleGroupMinimum.h"
#include "libs/entity/MulticardRuleMandatoryUser.h"

namespace orvane::db::registration {

void registerModelClassesFtoM()
{
    registerEntityClass<FingerprintTemplate>();
    registerRelationClass<FingerprintUserRelation>();
    registerRelationClass<GlobalAntiPassbackAreaZonesRelation>();
    registerRelationClass<GlobalHeadcountAreaZonesRelation>();
    registerRelationClass<GlobalMasterlockConfigZonesRelation>();
    registerRelationClass<GuestDataHandlingRuleGuestTypeRelation>();
    registerEntityClass<GuestDeletion_Configuration>();
    registerRelationClass<GuestDeletion_ConfigurationGuestTypeRelation>();
    registerRelationClass<GuestDeletion_ConfigurationScheduledTaskRelation>();
    registerEntityClass<GuestType>();
    registerRelationClass<GuestTypeInvalidatorReadersRelation>();
    registerRelationClass<GuestTypePrivilegesRelation>();
    registerRelationClass<GuestTypeTicketRulesRelation>();
    registerRelationClass<GuestTypeUsersRelation>();
    registerEntityClass<HeadcountAreaAbstract>();
    registerEntityClass<HeadcountAreaACU>();
    registerEntityClass<HeadcountAreaGlobal>();
    registerRelationClass<HeadcountAreaRulesRelation>();
    registerRelationClass<HeadcountExceptionGroupRulesRelation>();
    registerRelationClass<HeadcountExceptionUserRulesRelation>();
    registerRelationClass<HeadcountGroupRulesRelation>();
    registerEntityClass<HeadcountLimitConfig>();
    registerEntityClass<HeadcountRuleAbstract>();
    registerEntityClass<HeadcountRuleExceptionGroup>();
    registerEntityClass<HeadcountRuleExceptionUser>();
    registerEntityClass<HeadcountRuleGroupMaximum>();
    registerEntityClass<HeadcountRuleGuestLimit>();
    registerEntityClass<HeadcountRuleTotalLimit>();
    registerEntityClass<InactiveGuestDataHandlingRule>();
    registerEntityClass<InactiveUserDataHandlingRule>();
    registerEntityClass<InterlockConfig>();
    registerRelationClass<InterlockConfigDoorsRelation>();
    registerEntityClass<LatestRepositoryData>();
    registerRelationClass<Lunmar_CategoryUsersRelation>();
    registerRelationClass<Lunmar_ConfigUsersRelation>();
    registerEntityClass<ManagedCompany>();
    registerRelationClass<ManagedCompanyCamerasRelation>();
    registerRelationClass<ManagedCompanyReadersRelation>();
    registerRelationClass<ManagedCompanyTerminalsRelation>();
    registerRelationClass<ManagedCompanyZonesRelation>();
    registerEntityClass<Map>();
    registerRelationClass<MapACURelation>();
    registerRelationClass<MapCameraRelation>();
    registerRelationClass<MapDoorRelation>();
    registerRelationClass<MapTerminalRelation>();
    registerEntityClass<MasterlockConfigAbstract>();
    registerEntityClass<MasterlockConfigACU>();
    registerEntityClass<MasterlockConfigGlobal>();
    registerRelationClass<MasterlockConfigGroupsRelation>();
    registerRelationClass<MasterlockConfigUsersRelation>();
    registerEntityClass<MonitorProfile>();
    registerRelationClass<MonitorProfileAdminGroupRelation>();
    registerRelationClass<Morrek_CompanyResponsibleUserRelation>();
    registerEntityClass<MulticardConfig>();
    registerRelationClass<MulticardConfigReaderRelation>();
    registerRelationClass<MulticardConfigRulesRelation>();
    registerRelationClass<MulticardConfigZoneRelation>();
    registerRelationClass<MulticardExceptionGroupRulesRelation>();
    registerRelationClass<MulticardExceptionUserRulesRelation>();
    registerRelationClass<MulticardGroupRulesRelation>();
    registerEntityClass<MulticardGroupUser>();
    registerRelationClass<MulticardMandatoryUserRulesRelation>();
    registerEntityClass<MulticardRuleAbstract>();
    registerEntityClass<MulticardRuleExceptionGroup>();
    registerEntityClass<MulticardRuleExceptionUser>();
    registerEntityClass<MulticardRuleGroupMinimum>();
    registerEntityClass<MulticardRuleMandatoryUser>();
}

} // namespace orvane::db::registration
