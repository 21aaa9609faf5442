#include "libs/entity/Entity.h"
#include "libs/entity/EntityType.h"
#include "libs/entity/ModelDescriptors.h"
#include "libs/entity/Relation.h"
#include "libs/entity/RelationEndTypes.h"
#include "libs/entity/RelationType.h"
#include "libs/entity/TypeRegistry.h"
#include "libs/entity/ZoneTerminalRelation.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QString>

namespace {

struct CatalogueRow
{
    const char* name;
    int id;
};

// Every entity class with its type id; classes that have no fixed id get ours, from 1000
// on (the same for relations).
const CatalogueRow expectedEntityClasses[] = {
    {"ACU", 0}, {"ACUStatus", 129}, {"APBRuleExceptionGroup", 65}, {"APBRuleExceptionUser", 66},
    {"AbstractDataHandlingRule", 154}, {"AccessGroup", 1}, {"AccessPrivilege", 2}, {"AccessTimeline", 189},
    {"AccessZone", 4}, {"ActivityCode", 5}, {"ActivityCodeAssignment", 148}, {"AdminGroup", 6},
    {"AdminPreferences", 7}, {"AdminPrivilege", 8}, {"Administrator", 9}, {"AntiPassbackAreaACU", 122},
    {"AntiPassbackAreaAbstract", 119}, {"AntiPassbackAreaGlobal", 120}, {"AntiPassbackConfig", 121},
    {"AntiPassbackRuleAbstract", 1000}, {"AttendanceReportSettings", 149}, {"AttendanceRequest", 1001},
    {"AuditLogEntryAbstract", 1002}, {"AutomatedReportLogEntry", 173}, {"AutomatedReportRule", 147},
    {"BagcheckConfig", 13}, {"BagcheckRuleAbstract", 1003}, {"BagcheckRuleCheckGroup", 15},
    {"BagcheckRuleExceptionGroup", 16}, {"BagcheckRuleExceptionUser", 17}, {"BalanceHandlingConfiguration", 194},
    {"BalancePeriod", 195}, {"BatteryTest", 1004}, {"Breaktime", 82}, {"Brekka_DelegacyCategory", 1005},
    {"Brekka_PondraDelegacy", 1006}, {"CalendarDayOffEntry", 79}, {"CalendarDelegacyEntry", 231},
    {"CalendarException", 18}, {"CalendarExtraWorkDayEntry", 202}, {"CalendarRestDayEntry", 96},
    {"CalendarShiftEntry", 80}, {"CalendarWorkDayEntry", 190}, {"Camera", 117}, {"Card", 19}, {"CardStatus", 130},
    {"CardType", 20}, {"Certificate", 258}, {"CertificateType", 259}, {"CompanyCalendar", 264},
    {"CustomActivity", 85}, {"CustomField", 260}, {"DashboardSettings", 1007}, {"DayOffLimitCorrection", 196},
    {"DayOffType", 72}, {"DayType", 138}, {"Delegacy", 1008}, {"Department", 23}, {"DisasterPlan", 160},
    {"Door", 24}, {"DoorProfile", 25}, {"DoorStatus", 131}, {"DoorTimeline", 68}, {"EmailLogDataHandlingRule", 184},
    {"EmailLogEntry", 174}, {"EmailNotificationRule", 187}, {"Evacuation", 135}, {"EvacuationArea", 144},
    {"Event", 27}, {"EventDataHandlingRule", 155}, {"FingerprintTemplate", 192},
    {"GuestDeletion_Configuration", 277}, {"GuestType", 136}, {"HeadcountAreaACU", 126},
    {"HeadcountAreaAbstract", 123}, {"HeadcountAreaGlobal", 124}, {"HeadcountLimitConfig", 125},
    {"HeadcountRuleAbstract", 1009}, {"HeadcountRuleExceptionGroup", 32}, {"HeadcountRuleExceptionUser", 33},
    {"HeadcountRuleGroupMaximum", 34}, {"HeadcountRuleGuestLimit", 35}, {"HeadcountRuleTotalLimit", 36},
    {"InactiveGuestDataHandlingRule", 156}, {"InactiveUserDataHandlingRule", 157}, {"InterlockConfig", 38},
    {"LatestRepositoryData", 1010}, {"ManagedCompany", 265}, {"Map", 39}, {"MasterlockConfigACU", 70},
    {"MasterlockConfigAbstract", 1011}, {"MasterlockConfigGlobal", 99}, {"MonitorProfile", 42},
    {"MulticardConfig", 83}, {"MulticardGroupUser", 43}, {"MulticardRuleAbstract", 1012},
    {"MulticardRuleExceptionGroup", 45}, {"MulticardRuleExceptionUser", 46}, {"MulticardRuleGroupMinimum", 47},
    {"MulticardRuleMandatoryUser", 48}, {"ObservationProfile", 49}, {"OvertimeSchedule", 250},
    {"OvertimeTimeline", 81}, {"OvertimeTimelineGroup", 116}, {"OvertimeType", 73}, {"PatrolRoute", 102},
    {"PatrolRouteTraversal", 103}, {"PendingChangeData", 1013}, {"PowerSupplyUnit", 128},
    {"QRPrint_Configuration", 274}, {"Reader", 53}, {"ReaderStatus", 1014}, {"RecordingRule", 143},
    {"RecurringHoliday", 139}, {"SavedFilter", 84}, {"ScheduledTask", 54}, {"SurveillanceProfile", 118},
    {"TerminalStatus", 153}, {"TicketRule", 197}, {"TimeProfile", 57}, {"Timeline", 1015}, {"TimelineGroup", 60},
    {"Truck_LPR", 1016}, {"Truck_LPRChannel", 1017}, {"Truck_Truck", 146}, {"Truck_VehicleGroup", 170},
    {"UnusedVehicleDataHandlingRule", 243}, {"UploadTransaction", 62}, {"User", 63}, {"UserCalendar", 74},
    {"UserCalendarEntryAbstract", 75}, {"UserCalendarLocking", 200}, {"UserCalendarNote", 201},
    {"UserFields", 1018}, {"UserLastLocation", 64}, {"VehicleHistoryDataHandlingRule", 244}, {"VideoRecorder", 142},
    {"ViewPreference", 1019}, {"VisitorCompany", 267}, {"WorkResourcesTemplate", 281}, {"WorkRole", 280},
    {"WorkTimeline", 76}, {"WorkTimelineGroup", 115}, {"WorktimeCacheDataHandlingRule", 185},
    {"WorktimeCorrection", 86}, {"WorktimeLogEntry", 151}, {"WorktimeProfile", 77}, {"WorktimeShift", 78},
    {"WorktimeTerminal", 152}, {"WorktimeTerminalOverrideConfig", 269}, {"WorktimeWebConfig", 167},
};

// Every relation class with its relation type id (a numbering of its own), likewise.
const CatalogueRow expectedRelationClasses[] = {
    {"ACUAntiPassbackAreaReadersRelation", 165}, {"ACUAntiPassbackAreaRelation", 166},
    {"ACUAntiPassbackConfigRelation", 1}, {"ACUHeadcountAreaReadersRelation", 169},
    {"ACUHeadcountAreaRelation", 170}, {"ACUHeadcountLimitConfigRelation", 3}, {"ACUInterlockConfigRelation", 4},
    {"ACUMasterlockConfigReadersRelation", 5}, {"ACUMasterlockConfigRelation", 6}, {"ACUPowerSupplyRelation", 1000},
    {"APBExceptionGroupRulesRelation", 9}, {"APBExceptionUserRulesRelation", 10},
    {"AccessGroupPrivilegesRelation", 11}, {"AccessGroupUserRelation", 12},
    {"ActivityCodeAssignmentCodeRelation", 219}, {"ActivityCodeAssignmentProfileRelation", 327},
    {"ActivityCodeAssignmentReaderRelation", 221}, {"ActivityCodeAssignmentZoneRelation", 222},
    {"AdminGroupRelation", 21}, {"AdminGroupsPrivilegesRelation", 22}, {"AntiPassbackAreaRulesRelation", 167},
    {"BagcheckConfigReaderRelation", 1001}, {"BalanceHandlingConfigDayOffTypeRelation", 330},
    {"BalanceHandlingConfigOvertimeTypeRelation", 331}, {"BalancePeriodCorrectionsRelation", 332},
    {"BalancePeriodDayOffLimitCorrectionsRelation", 333}, {"BalancePeriodOverrideConfigRelation", 334},
    {"BalanceRestdayOvertimeTypeRelation", 335}, {"BalanceWorkdayOvertimeTypeRelation", 336},
    {"BreaktimeActivityCodeRelation", 32}, {"CalendarDayTypeRelation", 199}, {"CameraAdministratorRelation", 1002},
    {"CardCardTypeRelation", 37}, {"CardStatusRelation", 1003}, {"CardUserRelation", 38},
    {"CertificateTypeBlockingReadersRelation", 526}, {"CertificateTypeCertificatesRelation", 456},
    {"CertificateTypeExceptionUsersRelation", 530}, {"CertificateTypeResponsibleUsersRelation", 457},
    {"CompanyCalendarAcusRelation", 1004}, {"CompanyCalendarCalendarExceptionsRelation", 467},
    {"CompanyCalendarRecordingRulesRelation", 469}, {"CompanyCalendarRecurringHolidaysRelation", 470},
    {"CompanyCalendarScheduledTasksRelation", 471}, {"CompanyCalendarWorktimeProfilesRelation", 472},
    {"CompanyCalendarWorktimeTerminalsRelation", 473}, {"DayOffLimitCorrectionDayOffTypeRelation", 337},
    {"DayOffTypeUserRelation", 224}, {"DefaultDepartmentResponsibleRelation", 558},
    {"DefaultRestdayOvertimeTypeRelation", 42}, {"DefaultWorkdayOvertimeTypeRelation", 43},
    {"DepartmentAdministratorsRelation", 370}, {"DepartmentAllowedWorkRolesRelation", 1005},
    {"DepartmentResponsibleUserRelation", 46}, {"DepartmentUserRelation", 47},
    {"DisasterPlanExecutorAdministratorRelation", 246}, {"DisasterPlanTriggerAuxInputACUsRelation", 247},
    {"DisasterPlansAuxRelayACUsRelation", 248}, {"DisasterPlansControlledDoorsRelation", 249},
    {"DisasterPlansNotificateAdministratorsRelation", 250}, {"DisasterPlansSpecialCardReadersRelation", 251},
    {"DisasterPlansSpecialCardsRelation", 253}, {"DisasterPlansThreatCodeReaderRelation", 252},
    {"DoorCameraRelation", 160}, {"DoorFirstCardUsersRelation", 48}, {"DoorProfileDoorRelation", 49},
    {"DoorReaderRelation", 1007}, {"DoorsMonitorRelation", 58}, {"EmailLogEntryAutomatedReportRelation", 299},
    {"EvacuationAreaACUsRelation", 206}, {"EvacuationAreaManagerAdminsRelation", 207},
    {"EvacuationAreaNotifyAdminsRelation", 208}, {"EvacuationAreaTerminalsRelation", 323},
    {"EvacuationUserRelation", 1009}, {"GlobalAntiPassbackAreaZonesRelation", 168},
    {"GlobalHeadcountAreaZonesRelation", 171}, {"GlobalMasterlockConfigZonesRelation", 74},
    {"GuestDeletion_ConfigurationGuestTypeRelation", 537},
    {"GuestDeletion_ConfigurationScheduledTaskRelation", 520}, {"GuestTypeUsersRelation", 1010},
    {"HeadcountAreaRulesRelation", 172}, {"HeadcountExceptionGroupRulesRelation", 80},
    {"HeadcountExceptionUserRulesRelation", 81}, {"HeadcountGroupRulesRelation", 82},
    {"InterlockConfigDoorsRelation", 84}, {"ManagedCompanyReadersRelation", 1011},
    {"ManagedCompanyZonesRelation", 1012}, {"MapACURelation", 85}, {"MapCameraRelation", 161},
    {"MapDoorRelation", 86}, {"MapTerminalRelation", 294}, {"MasterlockConfigGroupsRelation", 87},
    {"MasterlockConfigUsersRelation", 88}, {"MonitorProfileAdminGroupRelation", 89},
    {"MulticardConfigReaderRelation", 91}, {"MulticardConfigRulesRelation", 92},
    {"MulticardConfigZoneRelation", 93}, {"MulticardExceptionGroupRulesRelation", 94},
    {"MulticardExceptionUserRulesRelation", 95}, {"MulticardGroupRulesRelation", 96},
    {"MulticardMandatoryUserRulesRelation", 97}, {"ObservationProfileAdminGroupRelation", 98},
    {"ObservationProfileAdminRelation", 99}, {"ObservationProfileReaderRelation", 100},
    {"ObservationProfileTerminalRelation", 324}, {"ObservationProfileZoneRelation", 101},
    {"OvertimeTimelineOvertimeTypeRelation", 102}, {"OvertimeTimelineShiftsRelation", 352},
    {"PatrolRouteGuardGroupsRelation", 106}, {"PatrolRouteGuardUsersRelation", 107},
    {"PatrolRouteIssuersRelation", 288}, {"PatrolRouteObserversRelation", 289}, {"PatrolRouteReadersRelation", 108},
    {"PatrolRouteSchedulesRelation", 109}, {"PrivilegesTimeProfileRelation", 117},
    {"QRPrint_ConfigurationACURelation", 517}, {"QRPrint_ConfigurationDefaultGuestTypeRelation", 518},
    {"QRPrint_ConfigurationResponsibleAdministratorsRelation", 523},
    {"QRPrint_ConfigurationResponsibleUsersRelation", 524}, {"ReaderACURelation", 1013},
    {"ReaderPrivilegesRelation", 121}, {"ReaderSupportedCardTypesRelation", 1014},
    {"RecordingRuleDoorsRelation", 203}, {"RecordingRuleGroupsRelation", 204}, {"RecordingRuleUsersRelation", 205},
    {"RecordingRuleWorktimeTerminalRelation", 316}, {"RecurringHolidayTypeRelation", 200},
    {"SurveillanceProfileAdminGroupRelation", 162}, {"SurveillanceProfileCameraRelation", 164},
    {"TerminalsMonitorRelation", 295}, {"TicketRuleUsersRelation", 339}, {"TimeProfileTimelineRelation", 131},
    {"TimelineGroupTimelinesRelation", 133}, {"Truck_LPRChannelReadersRelation", 1015},
    {"Truck_TruckPrivilegesRelation", 279}, {"Truck_TruckUsersRelation", 214},
    {"Truck_VehicleGroupAccessGroupsRelation", 284}, {"Truck_VehicleGroupPrivilegesRelation", 280},
    {"Truck_VehicleGroupTrucksRelation", 282}, {"Truck_VehicleGroupUsersRelation", 283},
    {"UploadTransactionACURelation", 1016}, {"UserAllowedWorkRolesRelation", 1017},
    {"UserCalendarLockerAdminRelation", 356}, {"UserCalendarLockerUserRelation", 357},
    {"UserCalendarLockingsRelation", 358}, {"UserCertificatesRelation", 462},
    {"UserDayOffLimitCorrectionRelation", 340}, {"UserLastLocationRelation", 144}, {"UserPrivilegesRelation", 146},
    {"UserWorktimeCorrectionsRelation", 147}, {"UserWorktimeProfileRelation", 148},
    {"VideoRecorderCameraRelation", 1018}, {"WorkRoleCertRequirementRelation", 1019},
    {"WorkRoleDefaultRequirementRelation", 1020}, {"WorkTimelineGroupArrivalReaderRelation", 225},
    {"WorkTimelineGroupArrivalTerminalRelation", 303}, {"WorkTimelineGroupAttendanceReportSettingsRelation", 341},
    {"WorkTimelineGroupLeaveReaderRelation", 226}, {"WorkTimelineGroupLeaveTerminalRelation", 304},
    {"WorktimeProfileAllowanceRelation", 150}, {"WorktimeProfileAllowedActivitiesRelation", 372},
    {"WorktimeProfileAttendanceReportSettingsRelation", 227}, {"WorktimeProfileBagCheckConfigsRelation", 451},
    {"WorktimeProfileBalancePeriodRelation", 342}, {"WorktimeProfileDefaultBalanceConfigurationRelation", 343},
    {"WorktimeProfileOvertimeRelation", 151}, {"WorktimeProfileOvertimeScheduleRelation", 447},
    {"WorktimeProfileRestDayTimelineRelation", 344}, {"WorktimeProfileShiftsRelation", 152},
    {"WorktimeProfileTimelinesRelation", 153}, {"WorktimeShiftsBreaksRelation", 154},
    {"WorktimeTerminalCameraRelation", 1021}, {"WorktimeTerminalOverrideConfigActivityCodesRelation", 504},
    {"WorktimeTerminalOverrideConfigReadersRelation", 506}, {"WorktimeTerminalOverrideConfigsRelation", 507},
    {"WorktimeTerminalTriggeredReadersRelation", 545}, {"WorktimeWebConfigAllowedDayOffsRelation", 373},
    {"WorktimeWebConfigAllowedOvertimesRelation", 452}, {"WorktimeWebConfigCustomActivityCodesRelation", 278},
    {"ZoneDoorRelation", 157}, {"ZonePrivilegesRelation", 158}, {"ZoneTerminalRelation", 322},
    {"CustomActivityCodeRelation", 1022},
    {"CustomActivityOvertimeTypeRelation", 1023},
    {"DepartmentParentRelation", 1024},
    {"DepartmentSubDepartmentsRelation", 1025},
    {"DoorProfileDoorTimelineRelation", 1026},
    {"FingerprintUserRelation", 1027},
    {"GuestTypePrivilegesRelation", 1028},
    {"UserCalendarEntriesRelation", 138},
    {"UserCustomActivitiesRelation", 140},
    {"VisitorCompanyUserRelation", 1031},
    {"BagcheckConfigRulesRelation", 1032},
    {"OvertimeScheduleAffectedUserRelation", 442},
    {"AutomatedReportRuleAdminsRelation", 1034},
    {"CompanyCalendarEmailNotificationRulesRelation", 1035},
    {"DataHandlingRuleAdminsRelation", 1036},
    {"EmailNotificationRuleACUsRelation", 1037},
    {"EmailNotificationRuleAdministratorsRelation", 1038},
    {"EmailNotificationRuleDoorsRelation", 1039},
    {"EmailNotificationRuleGroupsRelation", 1040},
    {"EmailNotificationRuleUsersRelation", 1041},
    {"EventDataHandlingRuleDoorsRelation", 1042},
    {"GuestDataHandlingRuleGuestTypeRelation", 1043},
    {"GuestTypeInvalidatorReadersRelation", 1044},
    {"GuestTypeTicketRulesRelation", 1045},
    {"Lunmar_CategoryUsersRelation", 1046},
    {"Lunmar_ConfigUsersRelation", 1047},
    {"ManagedCompanyCamerasRelation", 1048},
    {"ManagedCompanyTerminalsRelation", 1049},
    {"Morrek_CompanyResponsibleUserRelation", 1050},
    {"PatrolRouteTraversalsRelation", 1051},
    {"SavedFilterAutomatedReportRulesRelation", 1052},
    {"ScheduledTaskAutomatedReportRelation", 1053},
    {"UserCalendarNoteAuthorAdminRelation", 1054},
    {"UserCalendarNoteAuthorUserRelation", 1055},
    {"UserCalendarNotesRelation", 1056},
    {"WorktimeCorrectionActivityCodeRelation", 1057},
    {"WorktimeCorrectionOvertimeTypeRelation", 1058},
};

template<class Root, class TypeId>
void expectCatalogue(const CatalogueRow* begin, const CatalogueRow* end, QString (*toText)(TypeId),
                     TypeId (*fromText)(const QString&))
{
    QSet<int> ids;
    for (const CatalogueRow* row = begin; row != end; ++row) {
        const QString name = QString::fromLatin1(row->name);
        const auto type = static_cast<TypeId>(row->id);
        SCOPED_TRACE(row->name);
        EXPECT_FALSE(ids.contains(row->id)) << "type id used twice: " << row->id;
        ids.insert(row->id);
        EXPECT_EQ(toText(type), name);
        EXPECT_EQ(fromText(name), type);
        const auto* registered = orvane::db::TypeRegistry<Root, TypeId>::find(type);
        ASSERT_NE(registered, nullptr);
        const auto object = registered->create();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->getType(), type);
        EXPECT_EQ(object->getTypeName(), name);
        EXPECT_EQ(object->clone()->getType(), type);
    }
    const int registered = orvane::db::TypeRegistry<Root, TypeId>::rows().size();
    EXPECT_EQ(registered, int(end - begin));
}

} // namespace

class EntityCatalogueTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvane::db::ModelDescriptors::staticInit(); }
};

TEST_F(EntityCatalogueTest, EveryEntityClassIsFiledUnderItsIdAndName)
{
    expectCatalogue<orvane::db::Entity, orvane::db::EntityType>(std::begin(expectedEntityClasses),
                                                                 std::end(expectedEntityClasses), &orvane::db::toString,
                                                                 &orvane::db::stringToEntityType);
}

TEST_F(EntityCatalogueTest, EveryRelationClassIsFiledUnderItsIdAndName)
{
    expectCatalogue<orvane::db::Relation, orvane::db::RelationType>(
        std::begin(expectedRelationClasses), std::end(expectedRelationClasses), &orvane::db::toString,
        &orvane::db::stringToRelationType);
}

TEST_F(EntityCatalogueTest, UnknownNamesAndIdsAreInvalid)
{
    EXPECT_EQ(orvane::db::stringToEntityType(QStringLiteral("NoSuchEntity")), orvane::db::EntityType::Invalid);
    EXPECT_EQ(orvane::db::stringToRelationType(QStringLiteral("User")), orvane::db::RelationType::Invalid);
    EXPECT_TRUE(orvane::db::toString(static_cast<orvane::db::EntityType>(999)).isEmpty());
}

// A data set names a relation's ends by id only; the registered end types tell the entity
// manager under which entity types to look, so equal ids of different types cannot be confused.
TEST_F(EntityCatalogueTest, RelationsWithKnownEndsFileTheirEndTypes)
{
    using orvane::db::EntityType;
    using orvane::db::RelationEndTypes;
    using orvane::db::RelationType;
    struct Row
    {
        int relation;
        int first;
        int second;
    };
    // DepartmentUserRelation, ZoneDoorRelation, ACUMasterlockConfigReadersRelation, and
    // DataHandlingRuleAdminsRelation whose first end is an abstract class: an event rule counts.
    for (const Row& row : {Row{47, 63, 23}, Row{157, 4, 24}, Row{5, 70, 53}, Row{1036, 155, 9}}) {
        const RelationEndTypes::Ends* ends = RelationEndTypes::find(static_cast<RelationType>(row.relation));
        ASSERT_NE(ends, nullptr) << row.relation;
        EXPECT_TRUE(ends->first.contains(static_cast<EntityType>(row.first))) << row.relation;
        EXPECT_TRUE(ends->second.contains(static_cast<EntityType>(row.second))) << row.relation;
        EXPECT_FALSE(ends->first.contains(static_cast<EntityType>(row.second))) << row.relation;
    }
    // Ends not named anywhere stay open: the manager then searches every type it holds.
    EXPECT_EQ(RelationEndTypes::find(orvane::db::ZoneTerminalRelation::TypeId), nullptr);
}
