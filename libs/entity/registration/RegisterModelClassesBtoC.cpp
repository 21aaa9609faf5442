// Files the entity and relation classes B to C (compiled on its own: registration
// instantiates every class, which is costly in one translation unit).
#include "libs/entity/registration/ModelRegistration.h"

#include "libs/entity/BagcheckConfig.h"
#include "libs/entity/BagcheckConfigReaderRelation.h"
#include "libs/entity/BagcheckConfigRulesRelation.h"
#include "libs/entity/BagcheckRuleAbstract.h"
#include "libs/entity/BagcheckRuleCheckGroup.h"
#include "libs/entity/BagcheckRuleExceptionGroup.h"
#include "libs/entity/BagcheckRuleExceptionUser.h"
#include "libs/entity/BalanceHandlingConfigDayOffTypeRelation.h"
#include "libs/entity/BalanceHandlingConfigOvertimeTypeRelation.h"
#include "libs/entity/BalanceHandlingConfiguration.h"
#include "libs/entity/BalancePeriod.h"
#include "libs/entity/BalancePeriodCorrectionsRelation.h"
#include "libs/entity/BalancePeriodDayOffLimitCorrectionsRelation.h"
#include "libs/entity/BalancePeriodOverrideConfigRelation.h"
#include "libs/entity/BalanceRestdayOvertimeTypeRelation.h"
#include "libs/entity/BalanceWorkdayOvertimeTypeRelation.h"
#include "libs/entity/BatteryTest.h"
#include "libs/entity/Breaktime.h"
#include "libs/entity/BreaktimeActivityCodeRelation.h"
#include "libs/entity/Brekka_DelegacyCategory.h"
#include "libs/entity/Brekka_PondraDelegacy.h"
#include "libs/entity/CalendarDayOffEntry.h"
#include "libs/entity/CalendarDayTypeRelation.h"
#include "libs/entity/CalendarDelegacyEntry.h"
#include "libs/entity/CalendarException.h"
#include "libs/entity/CalendarExtraWorkDayEntry.h"
#include "libs/entity/CalendarRestDayEntry.h"
#include "libs/entity/CalendarShiftEntry.h"
#include "libs/entity/CalendarWorkDayEntry.h"
#include "libs/entity/Camera.h"
#include "libs/entity/CameraAdministratorRelation.h"
#include "libs/entity/Card.h"
#include "libs/entity/CardCardTypeRelation.h"
#include "libs/entity/CardStatus.h"
#include "libs/entity/CardStatusRelation.h"
#include "libs/entity/CardType.h"
#include "libs/entity/CardUserRelation.h"
#include "libs/entity/Certificate.h"
#include "libs/entity/CertificateType.h"
#include "libs/entity/CertificateTypeBlockingReadersRelation.h"
#include "libs/entity/CertificateTypeCertificatesRelation.h"
#include "libs/entity/CertificateTypeExceptionUsersRelation.h"
#include "libs/entity/CertificateTypeResponsibleUsersRelation.h"
#include "libs/entity/CompanyCalendar.h"
#include "libs/entity/CompanyCalendarAcusRelation.h"
#include "libs/entity/CompanyCalendarCalendarExceptionsRelation.h"
#include "libs/entity/CompanyCalendarEmailNotificationRulesRelation.h"
#include "libs/entity/CompanyCalendarRecordingRulesRelation.h"
#include "libs/entity/CompanyCalendarRecurringHolidaysRelation.h"
#include "libs/entity/CompanyCalendarScheduledTasksRelation.h"
#include "libs/entity/CompanyCalendarWorktimeProfilesRelation.h"
#include "libs/entity/CompanyCalendarWorktimeTerminalsRelation.h"
#include "libs/entity/CustomActivity.h"
#include "libs/entity/CustomActivityCodeRelation.h"
#include "libs/entity/CustomActivityOvertimeTypeRelation.h"
#include "libs/entity/CustomField.h"

namespace orvane::db::registration {

void registerModelClassesBtoC()
{
    registerEntityClass<BagcheckConfig>();
    registerRelationClass<BagcheckConfigReaderRelation>();
    registerRelationClass<BagcheckConfigRulesRelation>();
    registerEntityClass<BagcheckRuleAbstract>();
    registerEntityClass<BagcheckRuleCheckGroup>();
    registerEntityClass<BagcheckRuleExceptionGroup>();
    registerEntityClass<BagcheckRuleExceptionUser>();
    registerRelationClass<BalanceHandlingConfigDayOffTypeRelation>();
    registerRelationClass<BalanceHandlingConfigOvertimeTypeRelation>();
    registerEntityClass<BalanceHandlingConfiguration>();
    registerEntityClass<BalancePeriod>();
    registerRelationClass<BalancePeriodCorrectionsRelation>();
    registerRelationClass<BalancePeriodDayOffLimitCorrectionsRelation>();
    registerRelationClass<BalancePeriodOverrideConfigRelation>();
    registerRelationClass<BalanceRestdayOvertimeTypeRelation>();
    registerRelationClass<BalanceWorkdayOvertimeTypeRelation>();
    registerEntityClass<BatteryTest>();
    registerEntityClass<Breaktime>();
    registerRelationClass<BreaktimeActivityCodeRelation>();
    registerEntityClass<Brekka_DelegacyCategory>();
    registerEntityClass<Brekka_PondraDelegacy>();
    registerEntityClass<CalendarDayOffEntry>();
    registerRelationClass<CalendarDayTypeRelation>();
    registerEntityClass<CalendarDelegacyEntry>();
    registerEntityClass<CalendarException>();
    registerEntityClass<CalendarExtraWorkDayEntry>();
    registerEntityClass<CalendarRestDayEntry>();
    registerEntityClass<CalendarShiftEntry>();
    registerEntityClass<CalendarWorkDayEntry>();
    registerEntityClass<Camera>();
    registerRelationClass<CameraAdministratorRelation>();
    registerEntityClass<Card>();
    registerRelationClass<CardCardTypeRelation>();
    registerEntityClass<CardStatus>();
    registerRelationClass<CardStatusRelation>();
    registerEntityClass<CardType>();
    registerRelationClass<CardUserRelation>();
    registerEntityClass<Certificate>();
    registerEntityClass<CertificateType>();
    registerRelationClass<CertificateTypeBlockingReadersRelation>();
    registerRelationClass<CertificateTypeCertificatesRelation>();
    registerRelationClass<CertificateTypeExceptionUsersRelation>();
    registerRelationClass<CertificateTypeResponsibleUsersRelation>();
    registerEntityClass<CompanyCalendar>();
    registerRelationClass<CompanyCalendarAcusRelation>();
    registerRelationClass<CompanyCalendarCalendarExceptionsRelation>();
    registerRelationClass<CompanyCalendarEmailNotificationRulesRelation>();
    registerRelationClass<CompanyCalendarRecordingRulesRelation>();
    registerRelationClass<CompanyCalendarRecurringHolidaysRelation>();
    registerRelationClass<CompanyCalendarScheduledTasksRelation>();
    registerRelationClass<CompanyCalendarWorktimeProfilesRelation>();
    registerRelationClass<CompanyCalendarWorktimeTerminalsRelation>();
    registerEntityClass<CustomActivity>();
    registerRelationClass<CustomActivityCodeRelation>();
    registerRelationClass<CustomActivityOvertimeTypeRelation>();
    registerEntityClass<CustomField>();
}

} // namespace orvane::db::registration
