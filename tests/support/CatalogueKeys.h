#pragma once

#include <set>
#include <string>
#include <vector>

// The catalogue of data-transfer types that start-up registers: 197 record keys and 58
// enumeration keys, written out here independently of the registration tables.
namespace orvane::test::catalogue {

// The complete catalogue of registered data-transfer types, by name after "orvane::common::" or
// "orvane::db::".
inline const std::vector<std::string> commonRecords = {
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

inline const std::vector<std::string> commonEnums = {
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
inline const std::vector<std::string> dbRecordKeys = {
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
inline const std::set<std::string> otherUnits = {"orvane::common::DayOffLimitInfo", "orvane::common::RelativeBalancePeriodIntervalBase",
                                          "orvane::common::AutomatedReportTask", "orvane::common::DailyWorktimeData",
                                          "orvane::common::WorktimeDataResponseBase", "orvane::common::WorktimeImportIdentifier",
                                          "orvane::common::RelativeBalancePeriodIntervals",
                                          "orvane::common::WorktimeCacheInconsistency"};
// Registered here although a screen unit uses it: registration is one explicit function.
inline const char* const filterEntityChanges = "orvane::common::FilterEntityChanges";

inline std::set<std::string> withPrefix(const char* prefix, const std::vector<std::string>& names)
{
    std::set<std::string> keys;
    for (const auto& name : names)
        keys.insert(prefix + name);
    return keys;
}

// Every record key of the catalogue, and every enumeration key.
inline std::set<std::string> allRecordKeys()
{
    std::set<std::string> keys = withPrefix("orvane::common::", commonRecords);
    const auto entityKeys = withPrefix("orvane::db::", dbRecordKeys);
    keys.insert(entityKeys.begin(), entityKeys.end());
    return keys;
}

inline std::set<std::string> allEnumKeys()
{
    return withPrefix("orvane::common::", commonEnums);
}

// The keys each of the four maps of a registry holds; they must agree.
template<class Registry>
std::set<std::string> registeredKeys()
{
    std::set<std::string> keys;
    for (const auto& entry : Registry::qdeserializers)
        keys.insert(entry.first);
    std::set<std::string> others[3];
    for (const auto& entry : Registry::serializers)
        others[0].insert(entry.first);
    for (const auto& entry : Registry::deserializers)
        others[1].insert(entry.first);
    for (const auto& entry : Registry::qserializers)
        others[2].insert(entry.first);
    for (const auto& other : others) {
        if (other != keys)
            return {"the four maps of the registry hold different keys"};
    }
    return keys;
}

} // namespace orvane::test::catalogue
