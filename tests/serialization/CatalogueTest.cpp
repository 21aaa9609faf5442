#include "tests/serialization/SerializationTestSupport.h"

#include "libs/serialization/DTOSerializers.h"
#include "libs/serialization/EnumSerializers.h"
#include "serialization/registry/TypeCatalogue.h"

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

using namespace orvane;

namespace catalogue_tests {

// The complete catalogue of registered data-transfer types, by name after "orvane::common::" or
// "orvane::db::".
const std::vector<std::string> commonRecords = {
    "AssignmentCalendarException", "AssignmentCompanyCalendar", "AssignmentDataForEvaluation",
    "AssignmentDayOffEntry", "AssignmentDayOffType", "AssignmentDayType", "AssignmentInterval",
    "AssignmentNormalWorkTimeline", "AssignmentOverrideTemplateRelation", "AssignmentOvertimeSchedule",
    "AssignmentProfile", "AssignmentRecurringHoliday", "AssignmentRecurringsAndAssignments", "AssignmentShiftDay",
    "AssignmentShiftEntry", "AssignmentShiftTypes", "AssignmentTimelineValue", "AssignmentWorkResourcesTemplate",
    "AssignmentWorktimeProfile", "AssignmentWorktimeShift", "AssignmentsDefaultRequirement",
    "AssignmentsOverrideRequirement", "AssignmentsRequirementRelation", "AssignmentsTemplate", "AssignmentsUser",
    "AssignmentsWorkRole", "ActivityIntervalBase", "ActivityIntervalsBase", "AggregatedWorktimeBase",
    "BalanceDataBase", "BreaktimeData", "DailyLastEvent", "DetailedActivitiesBase", "DetailedActivityBase",
    "PendingActivityIntervalBase", "PendingCalendarEntryBase", "PendingCorrectionBase", "QWILExportParams",
    "RelativeIntervalBase", "ReportColumnBase", "WorkShiftExportFormat", "WorktimeMeta", "WorktimeReportParamsBase",
    "XlsxExportTheme", "AutomatedReportTask", "DailyWorktimeData", "DayOffLimitInfo",
    "RelativeBalancePeriodIntervalBase", "WorktimeDataResponseBase", "ACUUploadStatus", "FirmwareInfo",
    "TerminalFirmware", "TerminalFirmwareBundle", "TerminalFirmwareCatalog", "TerminalFirmwareInfo",
    "TerminalFirmwareSlice", "TerminalHeartbeatResponse", "TerminalInitializationData", "FingerprintData",
    "FingerprintDto", "LPRResult", "LPRStatus", "PatrolCheckpointData", "PatrolTraversalData",
    "CompanyAndRelatedAdminGroup", "InitialClientData", "LoadedPlugin", "LoadedPluginCheck", "LoginProvider",
    "WebCertificate", "WebCertificateFilterCertificateTypes", "WebCertificateFilterDepartments",
    "WebCertificateFilterUsers", "WebCertificateFilters", "EventStressTestParameters", "GuestStressTestParameters",
    "DataHandlingResult", "FileResultBase", "ImportErrorErrors", "SMTPConnection", "FilterEntityChanges"};

const std::vector<std::string> commonEnums = {
    "ActivityLayer", "AttendanceReportInfoField", "BalanceStatus", "DateFilterRegion", "KulcsIncludedFiles",
    "NexonBerWorktimeHandling", "PendingEditType", "RecurringHolidayTimeUnit", "RelativeDateFilters",
    "RelativeIntervals", "ReportColumnCategories", "ReportColumnTypes", "ReportDebugLevel", "ReportDocumentCount",
    "ReportLevel", "ReportTypes", "ReportUserIdentifier", "UserDataColumns", "WorkShiftExportIncludes",
    "WorkShiftFormat", "WorktimeDataFormat", "RelativeBalancePeriodIntervals", "WorktimeCacheInconsistency",
    "WorktimeImportIdentifier", "CardDisplayFormat", "CardState", "CompatibilityFunction", "CompatibilityMode",
    "FingerprintResult", "FirmwareTarget", "FirmwareUpdateStatus", "IncompatibilityCode", "PatrolCheckpointState",
    "TerminalFirmwareTarget", "TerminalHeartbeatResponseOperation", "TerminalIdleSetup", "UploadRequestResult",
    "EventGenerationSchema", "EventSeverity", "EventTestMode", "EventTestPushMode", "GuestStressTestUploadConfig",
    "AdminAccessLevel", "CheckUserResponse", "ConnectionMode", "DatabaseType", "EntityChange",
    "ImportExportErrorCodes", "RelationChange", "ResourceLockType", "ResponseType", "BatchEmailType",
    "SMTPEncryptionType", "SMTPSSLTolerance", "BossWebCalendarTypes", "TutorialStep", "TutorialStepState",
    "WebCalendarRequestType"};

// Records of the entity library and its 17 enumerations that travel as text, all in the record registry.
const std::vector<std::string> dbRecordKeys = {
    "SavedPage", "SavedPage::TabData", "SavedComponent", "SavedComponent::Tables", "SavedComponent::TablesScroll",
    "SavedComponent::TablesSort", "SavedComponent::TablesSpecialIndexes", "SavedComponent::SavedFilter",
    "SavedComponent::ReportSettings", "SavedFilterFilter", "SavedFilterFilter::AdminSelection",
    "SavedFilterFilter::AlternativeDateSelection", "SavedFilterFilter::BalancePeriodSelection",
    "SavedFilterFilter::CardSelection", "SavedFilterFilter::CertificatesFilter",
    "SavedFilterFilter::CorvithPluginFilter", "SavedFilterFilter::DateSelection",
    "SavedFilterFilter::EmailLogFilter", "SavedFilterFilter::EventFilter",
    "SavedFilterFilter::EventSyncPluginFilter", "SavedFilterFilter::EventSyncPluginFilterWorktimeColumns",
    "SavedFilterFilter::HadrellPluginFilter", "SavedFilterFilter::KulcsPluginFilter",
    "SavedFilterFilter::LocationSelection", "SavedFilterFilter::LogaPluginFilter",
    "SavedFilterFilter::NexonPluginFilter", "SavedFilterFilter::PatrolFilter",
    "SavedFilterFilter::PersonLocationFilter", "SavedFilterFilter::ProfileSelection",
    "SavedFilterFilter::QwilPluginFilter", "SavedFilterFilter::ReportColumns", "SavedFilterFilter::ReportDayOff",
    "SavedFilterFilter::ReportGeneral", "SavedFilterFilter::SubjectSelection", "SavedFilterFilter::Surveillance",
    "SavedFilterFilter::UserSelection", "SavedFilterFilter::VehicleSelection", "SavedFilterFilter::WorktimeCaching",
    "SavedFilterFilter::WorktimeSelection", "WorktimeColumn", "WorktimeColumn::OverrideValue", "WorktimeColumnArray",
    "WorktimeColumnArrayForCompany", "WorktimeColumnArrayForCompany::Data", "ColumnOverrideForTimelines",
    "ColumnOverrideForTimelines::Data", "AttendanceFixedValue", "AttendanceFixedValueArray",
    "ActivityCodeArrayForCompany", "ActivityCodeArrayForCompany::Data", "CheckedItem", "CheckedItemArray",
    "WorktimeRequestHandlingSettings", "WorktimeRequestHandlingSettings::CustomActivity",
    "WorktimeRequestHandlingSettings::DayOff", "WorktimeRequestHandlingSettings::OvertimeSchedule",
    "WorktimeRequestHandlingSettings::Shift", "WorktimeRequestHandlingSettings::NotificationTime", "AssignmentRules",
    "AssignmentRules::Rule", "AssignmentRules::RuleConditions", "AssignmentRules::RuleConditionsOpLogic",
    "AssignmentRules::RuleRuleType", "AssignmentRules::RuleTimeframe", "JobRequirementSettings",
    "JobRequirementSettings::Requirements", "RequirementTimeline", "RequirementTimeline::Timeline",
    "DashboardWidgets", "DashboardWidgets::Widgets", "DashboardNotifications", "PageShortcuts",
    "PageShortcuts::Items", "CustomFieldValues", "CustomFieldValues::FieldValues", "BatteryTestData",
    "BatteryTestData::Data", "RecordingInfo", "RecordingInfoArray", "TimeWithUnit", "TimeWithUnit::Unit",
    "TimeWithUnit_v0", "TimeWithUnit_v0::Measure", "MifareClassicSettings",
    "MifareClassicSettings::ApplicationKeyMode", "MifareClassicSettings::MadKeyMode", "MifareClassicSettings::Mode",
    "MifareClassicSettings::SectorLocation", "MifareDesfireSettings", "MifareDesfireSettings::FileType",
    "MifareDesfireSettings::Mode", "EncipheredKeyData", "EncipheredKeyHistory", "DatabaseSchemaConfiguration",
    "DatabaseSchemaConfiguration::Tables", "DatabaseSchemaConfiguration::TablesColumns",
    "DatabaseSchemaConfiguration::TablesDesignation", "DatabaseSchemaConfiguration::TablesColumnsDesignation",
    "EndpointArray", "EndpointArray::Endpoints", "EndpointArray::EndpointsEndpointType", "ImportExportFormats",
    "ImportExportFormats_v0", "Categories", "Foo", "Foo_v1", "Geo", "Product", "Product::Asd", "Product::AsdTzu",
    "Product::Awards", "Product::Dimensions", "Product::Reqstatus", "Product::Status", "Store", "Store::Stuff"};

// Registered by the units that use them, not by the registration function of this library.
const std::set<std::string> otherUnits = {"orvane::common::DayOffLimitInfo", "orvane::common::RelativeBalancePeriodIntervalBase",
                                          "orvane::common::AutomatedReportTask", "orvane::common::DailyWorktimeData",
                                          "orvane::common::WorktimeDataResponseBase", "orvane::common::WorktimeImportIdentifier",
                                          "orvane::common::RelativeBalancePeriodIntervals",
                                          "orvane::common::WorktimeCacheInconsistency"};
// Registered here although a screen unit uses it: registration is one explicit function.
const char* const filterEntityChanges = "orvane::common::FilterEntityChanges";

std::set<std::string> withPrefix(const char* prefix, const std::vector<std::string>& names)
{
    std::set<std::string> keys;
    for (const auto& name : names)
        keys.insert(prefix + name);
    return keys;
}

template<class Registry>
std::set<std::string> registeredKeys()
{
    std::set<std::string> keys;
    for (const auto& entry : Registry::qdeserializers)
        keys.insert(entry.first);
    return keys;
}

class TypeCatalogue : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { test::setUpSerializationTypes(); }
};

} // namespace catalogue_tests

using namespace catalogue_tests;

TEST_F(TypeCatalogue, CountsOfTheCatalogue)
{
    const auto records = withPrefix("orvane::common::", commonRecords);
    const auto enums = withPrefix("orvane::common::", commonEnums);
    const auto entityKeys = withPrefix("orvane::db::", dbRecordKeys);
    EXPECT_EQ(records.size(), 81u);
    EXPECT_EQ(enums.size(), 58u);
    EXPECT_EQ(entityKeys.size(), 116u);
    EXPECT_EQ(records.size() + entityKeys.size(), 197u);
    EXPECT_EQ(records.size() + enums.size() + entityKeys.size() - otherUnits.size() - 1, 246u);
    for (const auto& key : otherUnits)
        EXPECT_TRUE(records.count(key) || enums.count(key)) << key;
}

// Every registered key is a catalogue key of the right registry; the catalogue rows of this
// library are all there. What is still missing (types of other units and of the entity library
// not yet built) is listed.
TEST_F(TypeCatalogue, RegistriesHoldCatalogueKeysOnly)
{
    std::set<std::string> recordKeys = withPrefix("orvane::common::", commonRecords);
    const auto entityKeys = withPrefix("orvane::db::", dbRecordKeys);
    recordKeys.insert(entityKeys.begin(), entityKeys.end());
    const auto enumKeys = withPrefix("orvane::common::", commonEnums);

    const auto registeredRecords = registeredKeys<sqnd::serialization::DTOSerializers>();
    const auto registeredEnums = registeredKeys<sqnd::serialization::EnumSerializers>();
    for (const auto& key : registeredRecords)
        EXPECT_TRUE(recordKeys.count(key)) << key << " is no record of the catalogue";
    for (const auto& key : registeredEnums)
        EXPECT_TRUE(enumKeys.count(key)) << key << " is no enumeration of the catalogue";

    std::set<std::string> ownRecords;
#define ORVANE_TEST_CATALOGUE_RECORD(Name) ownRecords.insert("orvane::common::" #Name);
    ORVANE_COMMON_RECORD_TYPES(ORVANE_TEST_CATALOGUE_RECORD)
#undef ORVANE_TEST_CATALOGUE_RECORD
    std::set<std::string> ownEnums;
#define ORVANE_TEST_CATALOGUE_ENUM(Name) ownEnums.insert("orvane::common::" #Name);
    ORVANE_COMMON_ENUM_TYPES(ORVANE_TEST_CATALOGUE_ENUM)
#undef ORVANE_TEST_CATALOGUE_ENUM
    // This library files every common record and enumeration except those of other units.
    std::set<std::string> expectedRecords;
    for (const auto& key : withPrefix("orvane::common::", commonRecords)) {
        if (!otherUnits.count(key))
            expectedRecords.insert(key);
    }
    std::set<std::string> expectedEnums;
    for (const auto& key : enumKeys) {
        if (!otherUnits.count(key))
            expectedEnums.insert(key);
    }
    EXPECT_EQ(ownRecords, expectedRecords);
    EXPECT_EQ(ownEnums, expectedEnums);
    EXPECT_EQ(ownRecords.size(), 76u);
    EXPECT_EQ(ownEnums.size(), 55u);
    EXPECT_TRUE(ownRecords.count(filterEntityChanges));
    for (const auto& key : ownRecords)
        EXPECT_TRUE(registeredRecords.count(key)) << key;
    for (const auto& key : ownEnums)
        EXPECT_TRUE(registeredEnums.count(key)) << key;

    std::vector<std::string> missing;
    for (const auto& key : recordKeys) {
        if (!registeredRecords.count(key))
            missing.push_back(key);
    }
    for (const auto& key : enumKeys) {
        if (!registeredEnums.count(key))
            missing.push_back(key);
    }
    std::cout << "Registered " << registeredRecords.size() << " of 197 record keys and " << registeredEnums.size()
              << " of 58 enumeration keys; not registered here:";
    for (const auto& key : missing)
        std::cout << ' ' << key;
    std::cout << std::endl;
    EXPECT_EQ(registeredRecords.size() + registeredEnums.size() + missing.size(), 255u);
}
