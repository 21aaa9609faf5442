#pragma once

// The complex types of the entity library that travel in the type catalogue (besides SavedPage,
// which has a header of its own). Each type's members are a field list
// ORVANE_DB_FIELDS_<Type>[_<Nested>](F) of F(Type, name) rows; a member is name_ and travels as
// "name". Nested enumerations carry no value names: their values travel as numbers.

#include "libs/entity/ComplexTypeBase.h"
#include "libs/entity/EntityEnums.h"
#include "libs/entity/SavedPage.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariantMap>

#define ORVANE_DB_FIELDS_SavedFilterFilter_AdminSelection(F) F(QList<int>, admins)
#define ORVANE_DB_FIELDS_SavedFilterFilter_AlternativeDateSelection(F) F(QDate, from) F(QDate, to) F(int, relative)
#define ORVANE_DB_FIELDS_SavedFilterFilter_BalancePeriodSelection(F) \
    F(int, period) F(int, relativePeriod) F(int, worktimeProfile)
#define ORVANE_DB_FIELDS_SavedFilterFilter_CardSelection(F) \
    F(QList<int>, functions) F(QString, number) F(QList<int>, statuses)
#define ORVANE_DB_FIELDS_SavedFilterFilter_CertificatesFilter(F) \
    F(QList<int>, supervisorUsers) F(QList<int>, certificateTypes) F(QList<int>, departments) F(QList<int>, users) \
    F(bool, usersWithoutCertificates)
#define ORVANE_DB_FIELDS_SavedFilterFilter_CorvithPluginFilter(F) F(QVariantMap, options)
#define ORVANE_DB_FIELDS_SavedFilterFilter_DateSelection(F) F(QDate, from) F(QDate, to) F(int, relative)
#define ORVANE_DB_FIELDS_SavedFilterFilter_EmailLogFilter(F) \
    F(QList<int>, recipients) F(QList<int>, reportRules) F(QList<int>, statuses)
#define ORVANE_DB_FIELDS_SavedFilterFilter_EventFilter(F) F(bool, onlyAlerts) F(QList<int>, eventTypes)
#define ORVANE_DB_FIELDS_SavedFilterFilter_EventSyncPluginFilterWorktimeColumns(F) F(QList<int>, columns)
#define ORVANE_DB_FIELDS_SavedFilterFilter_EventSyncPluginFilter(F) \
    F(QVariantMap, options) F(Opt<EventSyncPluginFilterWorktimeColumns>, worktimeColumns)
#define ORVANE_DB_FIELDS_SavedFilterFilter_HadrellPluginFilter(F) F(QVariantMap, options)
#define ORVANE_DB_FIELDS_SavedFilterFilter_KulcsPluginFilter(F) F(QVariantMap, options)
#define ORVANE_DB_FIELDS_SavedFilterFilter_LocationSelection(F) \
    F(QList<int>, generic) F(QList<int>, readers) F(QList<int>, zones) F(QList<int>, controllers) \
    F(QList<int>, doors)
#define ORVANE_DB_FIELDS_SavedFilterFilter_LogaPluginFilter(F) F(QVariantMap, options)
#define ORVANE_DB_FIELDS_SavedFilterFilter_NexonPluginFilter(F) F(QVariantMap, options)
#define ORVANE_DB_FIELDS_SavedFilterFilter_PatrolFilter(F) \
    F(QList<int>, guards) F(QList<int>, results) F(QList<int>, routes)
#define ORVANE_DB_FIELDS_SavedFilterFilter_PersonLocationFilter(F) \
    F(bool, inside) F(bool, outside) F(bool, unknown) F(QList<int>, readers) F(QList<int>, terminals) \
    F(QList<int>, zones)
#define ORVANE_DB_FIELDS_SavedFilterFilter_ProfileSelection(F) F(QList<int>, selectedProfiles) F(bool, currentOnly)
#define ORVANE_DB_FIELDS_SavedFilterFilter_QwilPluginFilter(F) F(QVariantMap, options)
#define ORVANE_DB_FIELDS_SavedFilterFilter_ReportColumns(F) \
    F(QList<int>, generalColumns) F(QList<int>, violations) F(QList<int>, calendarCellColumns) \
    F(QList<int>, calendarDetailColumns)
#define ORVANE_DB_FIELDS_SavedFilterFilter_ReportDayOff(F) F(QList<int>, dayOffTypes) F(QList<int>, statuses)
#define ORVANE_DB_FIELDS_SavedFilterFilter_ReportGeneral(F) \
    F(bool, hideFiltered) F(bool, batchExport) F(int, reportType)
#define ORVANE_DB_FIELDS_SavedFilterFilter_SubjectSelection(F) \
    F(QList<int>, accessGroups) F(QList<int>, departments) F(QList<int>, users) F(QList<int>, visitorTypes) \
    F(QList<int>, visitors) F(QList<int>, companies) F(QList<int>, administrators) F(QList<int>, certificateTypes) \
    F(QList<int>, generic)
#define ORVANE_DB_FIELDS_SavedFilterFilter_Surveillance(F) F(QList<int>, cameras)
#define ORVANE_DB_FIELDS_SavedFilterFilter_UserSelection(F) F(QList<int>, departments) F(QList<int>, users) F(int, user)
#define ORVANE_DB_FIELDS_SavedFilterFilter_VehicleSelection(F) F(QList<int>, entryPoints) F(QList<int>, vehicleGroups)
#define ORVANE_DB_FIELDS_SavedFilterFilter_WorktimeCaching(F) F(int, periodAmount) F(int, periodUnit)
#define ORVANE_DB_FIELDS_SavedFilterFilter_WorktimeSelection(F) F(QList<int>, items)
#define ORVANE_DB_FIELDS_SavedFilterFilter(F) \
    F(Opt<AdminSelection>, adminSelection) F(Opt<AlternativeDateSelection>, alternativeDateSelection) \
    F(Opt<BalancePeriodSelection>, balancePeriodSelection) F(Opt<CardSelection>, cardSelection) \
    F(Opt<CertificatesFilter>, certificatesFilter) F(Opt<CorvithPluginFilter>, corvithPluginFilter) \
    F(Opt<DateSelection>, dateSelection) F(Opt<EmailLogFilter>, emailLogFilter) F(Opt<EventFilter>, eventFilter) \
    F(Opt<EventSyncPluginFilter>, eventSyncPluginFilter) F(Opt<HadrellPluginFilter>, hadrellPluginFilter) \
    F(Opt<KulcsPluginFilter>, kulcsPluginFilter) F(Opt<LocationSelection>, locationSelection) \
    F(Opt<LogaPluginFilter>, logaPluginFilter) F(Opt<NexonPluginFilter>, nexonPluginFilter) \
    F(Opt<PatrolFilter>, patrolFilter) F(Opt<PersonLocationFilter>, personLocationFilter) \
    F(Opt<ProfileSelection>, profileSelection) F(Opt<QwilPluginFilter>, qwilPluginFilter) \
    F(Opt<ReportColumns>, reportColumns) F(Opt<ReportDayOff>, reportDayOff) F(Opt<ReportGeneral>, reportGeneral) \
    F(Opt<SubjectSelection>, subjectSelection) F(Opt<Surveillance>, surveillance) \
    F(Opt<UserSelection>, userSelection) F(Opt<VehicleSelection>, vehicleSelection) \
    F(Opt<WorktimeCaching>, worktimeCaching) F(Opt<WorktimeSelection>, worktimeSelection)

#define ORVANE_DB_FIELDS_SavedComponent_TablesScroll(F) F(int, vertical)
#define ORVANE_DB_FIELDS_SavedComponent_TablesSort(F) F(int, column) F(int, order)
#define ORVANE_DB_FIELDS_SavedComponent_TablesSpecialIndexes(F) F(QList<int>, indexes)
#define ORVANE_DB_FIELDS_SavedComponent_Tables(F) \
    F(TablesScroll, scroll) F(QList<TablesSort>, sort) F(TablesSpecialIndexes, specialIndexes)
#define ORVANE_DB_FIELDS_SavedComponent_SavedFilter(F) \
    F(Opt<int>, linkedFilterId) F(Opt<SavedFilterFilter>, customFilter)
#define ORVANE_DB_FIELDS_SavedComponent_ReportSettings(F) F(QVariantMap, settings)
#define ORVANE_DB_FIELDS_SavedComponent(F) \
    F(QList<Tables>, tables) F(QByteArray, layout) F(Opt<SavedFilter>, savedFilter) \
    F(Opt<ReportSettings>, reportSettings)

#define ORVANE_DB_FIELDS_WorktimeColumn_OverrideValue(F) F(int, value)
#define ORVANE_DB_FIELDS_WorktimeColumn(F) \
    F(int, columnType) F(QString, customHeader) F(QString, uniqueKey) F(int, associatedEntity) \
    F(QVariantMap, auxiliaryData) F(Opt<OverrideValue>, overrideValue)

#define ORVANE_DB_FIELDS_WorktimeColumnArray(F) F(QList<WorktimeColumn>, columns)

#define ORVANE_DB_FIELDS_WorktimeColumnArrayForCompany_Data(F) F(int, companyId) F(QList<WorktimeColumn>, columns)
#define ORVANE_DB_FIELDS_WorktimeColumnArrayForCompany(F) F(QList<Data>, data)

#define ORVANE_DB_FIELDS_ColumnOverrideForTimelines_Data(F) F(int, timelineId) F(QList<WorktimeColumn>, columns)
#define ORVANE_DB_FIELDS_ColumnOverrideForTimelines(F) F(QList<Data>, data)

#define ORVANE_DB_FIELDS_AttendanceFixedValue(F) \
    F(int, columnType) F(int, timelineGroup) F(QString, customValue) F(QVariantMap, additionalData)

#define ORVANE_DB_FIELDS_AttendanceFixedValueArray(F) F(QList<AttendanceFixedValue>, values)

#define ORVANE_DB_FIELDS_ActivityCodeArrayForCompany_Data(F) F(int, companyId) F(QList<int>, activityCodes)
#define ORVANE_DB_FIELDS_ActivityCodeArrayForCompany(F) F(QList<Data>, data)

#define ORVANE_DB_FIELDS_CheckedItem(F) \
    F(int, entityType) F(int, entityId) F(QString, customHeader) F(QVariantMap, auxiliaryData)

#define ORVANE_DB_FIELDS_CheckedItemArray(F) F(QList<CheckedItem>, items)

#define ORVANE_DB_FIELDS_WorktimeRequestHandlingSettings_CustomActivity(F) \
    F(int, level) F(bool, available) F(bool, fallbackToDefault)
#define ORVANE_DB_FIELDS_WorktimeRequestHandlingSettings_DayOff(F) \
    F(int, level) F(bool, available) F(bool, fallbackToDefault)
#define ORVANE_DB_FIELDS_WorktimeRequestHandlingSettings_OvertimeSchedule(F) \
    F(int, level) F(bool, available) F(bool, fallbackToDefault)
#define ORVANE_DB_FIELDS_WorktimeRequestHandlingSettings_Shift(F) \
    F(int, level) F(bool, available) F(bool, fallbackToDefault)
#define ORVANE_DB_FIELDS_WorktimeRequestHandlingSettings_NotificationTime(F) F(bool, gathered) F(QTime, time)
#define ORVANE_DB_FIELDS_WorktimeRequestHandlingSettings(F) \
    F(CustomActivity, customActivity) F(DayOff, dayOff) F(OvertimeSchedule, overtimeSchedule) F(Shift, shift) \
    F(NotificationTime, notificationTime) F(bool, notifyObservers)

#define ORVANE_DB_FIELDS_AssignmentRules_RuleConditions(F) F(RuleConditionsOpLogic, opLogic) F(QList<int>, values)
#define ORVANE_DB_FIELDS_AssignmentRules_Rule(F) \
    F(QList<RuleConditions>, conditions) F(RuleRuleType, ruleType) F(RuleTimeframe, timeframe)
#define ORVANE_DB_FIELDS_AssignmentRules(F) F(QList<Rule>, rules)

#define ORVANE_DB_FIELDS_JobRequirementSettings_Requirements(F) F(int, workRole) F(int, count)
#define ORVANE_DB_FIELDS_JobRequirementSettings(F) F(QList<Requirements>, requirements)

#define ORVANE_DB_FIELDS_RequirementTimeline_Timeline(F) F(QDateTime, timestamp) F(int, requirement)
#define ORVANE_DB_FIELDS_RequirementTimeline(F) F(QList<Timeline>, timeline)

#define ORVANE_DB_FIELDS_DashboardWidgets_Widgets(F) F(int, widgetType) F(bool, expanded)
#define ORVANE_DB_FIELDS_DashboardWidgets(F) F(QList<Widgets>, widgets)

#define ORVANE_DB_FIELDS_DashboardNotifications(F) \
    F(bool, databaseBackupError) F(bool, expiredCards) F(bool, expiredUsers) F(bool, firmwareUpgrade) \
    F(bool, invalidFolders) F(bool, pendingUploads) F(bool, softwareUpgrade)

#define ORVANE_DB_FIELDS_PageShortcuts_Items(F) F(QString, page) F(QByteArray, state)
#define ORVANE_DB_FIELDS_PageShortcuts(F) F(QList<Items>, items)

#define ORVANE_DB_FIELDS_CustomFieldValues_FieldValues(F) \
    F(int, fieldId) F(Opt<bool>, boolValue) F(Opt<QDate>, dateValue) F(Opt<int>, intValue) \
    F(Opt<QString>, stringValue)
#define ORVANE_DB_FIELDS_CustomFieldValues(F) F(QList<FieldValues>, fieldValues)

#define ORVANE_DB_FIELDS_BatteryTestData_Data(F) F(double, current) F(double, voltage)
#define ORVANE_DB_FIELDS_BatteryTestData(F) F(QList<Data>, data)

#define ORVANE_DB_FIELDS_RecordingInfo(F) \
    F(int, camera) F(QString, fileName) F(int, id) F(bool, isVideo) F(int, terminal)

#define ORVANE_DB_FIELDS_RecordingInfoArray(F) F(QList<RecordingInfo>, recordings)

#define ORVANE_DB_FIELDS_TimeWithUnit(F) F(int, frequency) F(Unit, unit)

#define ORVANE_DB_FIELDS_TimeWithUnit_v0(F) F(int, frequency) F(Measure, measure)

#define ORVANE_DB_FIELDS_MifareClassicSettings(F) \
    F(Mode, mode) F(ApplicationKeyMode, applicationKeyMode) F(MadKeyMode, madKeyMode) \
    F(SectorLocation, sectorLocation)

#define ORVANE_DB_FIELDS_MifareDesfireSettings(F) F(Mode, mode) F(FileType, fileType)

#define ORVANE_DB_FIELDS_EncipheredKeyData(F) F(QByteArray, key) F(int, keyVersion)

#define ORVANE_DB_FIELDS_EncipheredKeyHistory(F) F(QList<QByteArray>, keys)

#define ORVANE_DB_FIELDS_DatabaseSchemaConfiguration_TablesColumns(F) \
    F(QString, name) F(TablesColumnsDesignation, designation)
#define ORVANE_DB_FIELDS_DatabaseSchemaConfiguration_Tables(F) \
    F(QString, name) F(TablesDesignation, designation) F(QList<TablesColumns>, columns)
#define ORVANE_DB_FIELDS_DatabaseSchemaConfiguration(F) F(QList<Tables>, tables)

#define ORVANE_DB_FIELDS_EndpointArray_Endpoints(F) F(QString, address) F(EndpointsEndpointType, endpointType)
#define ORVANE_DB_FIELDS_EndpointArray(F) F(QList<Endpoints>, endpoints)

#define ORVANE_DB_FIELDS_ImportExportFormats(F) F(QStringList, formats)

#define ORVANE_DB_FIELDS_ImportExportFormats_v0(F) F(QStringList, formats)

#define ORVANE_DB_FIELDS_Foo(F) F(int, value)

#define ORVANE_DB_FIELDS_Foo_v1(F) F(int, value)

#define ORVANE_DB_FIELDS_Geo(F) F(double, latitude) F(double, longitude)

#define ORVANE_DB_FIELDS_Product_Asd(F) F(QString, name)
#define ORVANE_DB_FIELDS_Product_AsdTzu(F) F(QString, name)
#define ORVANE_DB_FIELDS_Product_Awards(F) F(QString, name)
#define ORVANE_DB_FIELDS_Product_Dimensions(F) F(double, height) F(double, length) F(double, width)
#define ORVANE_DB_FIELDS_Product(F) \
    F(Asd, asd) F(AsdTzu, asdTzu) F(QList<Awards>, awards) F(Dimensions, dimensions) F(Reqstatus, reqstatus) \
    F(Status, status)

#define ORVANE_DB_FIELDS_Store_Stuff(F) F(QString, name)
#define ORVANE_DB_FIELDS_Store(F) F(QList<Stuff>, stuff)

namespace orvane::db {

enum class Categories : int {};

struct SavedFilterFilter : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    struct AdminSelection
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_AdminSelection(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct AlternativeDateSelection
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_AlternativeDateSelection(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct BalancePeriodSelection
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_BalancePeriodSelection(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct CardSelection
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_CardSelection(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct CertificatesFilter
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_CertificatesFilter(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct CorvithPluginFilter
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_CorvithPluginFilter(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct DateSelection
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_DateSelection(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct EmailLogFilter
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_EmailLogFilter(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct EventFilter
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_EventFilter(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct EventSyncPluginFilterWorktimeColumns
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_EventSyncPluginFilterWorktimeColumns(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct EventSyncPluginFilter
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_EventSyncPluginFilter(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct HadrellPluginFilter
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_HadrellPluginFilter(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct KulcsPluginFilter
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_KulcsPluginFilter(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct LocationSelection
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_LocationSelection(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct LogaPluginFilter
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_LogaPluginFilter(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct NexonPluginFilter
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_NexonPluginFilter(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct PatrolFilter
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_PatrolFilter(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct PersonLocationFilter
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_PersonLocationFilter(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct ProfileSelection
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_ProfileSelection(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct QwilPluginFilter
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_QwilPluginFilter(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct ReportColumns
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_ReportColumns(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct ReportDayOff
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_ReportDayOff(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct ReportGeneral
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_ReportGeneral(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct SubjectSelection
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_SubjectSelection(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct Surveillance
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_Surveillance(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct UserSelection
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_UserSelection(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct VehicleSelection
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_VehicleSelection(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct WorktimeCaching
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_WorktimeCaching(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct WorktimeSelection
    {
        ORVANE_DB_FIELDS_SavedFilterFilter_WorktimeSelection(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_SavedFilterFilter(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct SavedComponent : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    struct TablesScroll
    {
        ORVANE_DB_FIELDS_SavedComponent_TablesScroll(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct TablesSort
    {
        ORVANE_DB_FIELDS_SavedComponent_TablesSort(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct TablesSpecialIndexes
    {
        ORVANE_DB_FIELDS_SavedComponent_TablesSpecialIndexes(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct Tables
    {
        ORVANE_DB_FIELDS_SavedComponent_Tables(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct SavedFilter
    {
        ORVANE_DB_FIELDS_SavedComponent_SavedFilter(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct ReportSettings
    {
        ORVANE_DB_FIELDS_SavedComponent_ReportSettings(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_SavedComponent(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct WorktimeColumn : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    struct OverrideValue
    {
        ORVANE_DB_FIELDS_WorktimeColumn_OverrideValue(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_WorktimeColumn(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct WorktimeColumnArray : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    ORVANE_DB_FIELDS_WorktimeColumnArray(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct WorktimeColumnArrayForCompany : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    struct Data
    {
        ORVANE_DB_FIELDS_WorktimeColumnArrayForCompany_Data(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_WorktimeColumnArrayForCompany(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct ColumnOverrideForTimelines : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    struct Data
    {
        ORVANE_DB_FIELDS_ColumnOverrideForTimelines_Data(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_ColumnOverrideForTimelines(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct AttendanceFixedValue : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    ORVANE_DB_FIELDS_AttendanceFixedValue(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct AttendanceFixedValueArray : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    ORVANE_DB_FIELDS_AttendanceFixedValueArray(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct ActivityCodeArrayForCompany : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    struct Data
    {
        ORVANE_DB_FIELDS_ActivityCodeArrayForCompany_Data(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_ActivityCodeArrayForCompany(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct CheckedItem : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    ORVANE_DB_FIELDS_CheckedItem(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct CheckedItemArray : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    ORVANE_DB_FIELDS_CheckedItemArray(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct WorktimeRequestHandlingSettings : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    struct CustomActivity
    {
        ORVANE_DB_FIELDS_WorktimeRequestHandlingSettings_CustomActivity(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct DayOff
    {
        ORVANE_DB_FIELDS_WorktimeRequestHandlingSettings_DayOff(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct OvertimeSchedule
    {
        ORVANE_DB_FIELDS_WorktimeRequestHandlingSettings_OvertimeSchedule(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct Shift
    {
        ORVANE_DB_FIELDS_WorktimeRequestHandlingSettings_Shift(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct NotificationTime
    {
        ORVANE_DB_FIELDS_WorktimeRequestHandlingSettings_NotificationTime(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_WorktimeRequestHandlingSettings(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct AssignmentRules : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    enum class RuleConditionsOpLogic : int {};
    enum class RuleRuleType : int {};
    enum class RuleTimeframe : int {};
    struct RuleConditions
    {
        ORVANE_DB_FIELDS_AssignmentRules_RuleConditions(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct Rule
    {
        ORVANE_DB_FIELDS_AssignmentRules_Rule(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_AssignmentRules(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct JobRequirementSettings : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    struct Requirements
    {
        ORVANE_DB_FIELDS_JobRequirementSettings_Requirements(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_JobRequirementSettings(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct RequirementTimeline : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    struct Timeline
    {
        ORVANE_DB_FIELDS_RequirementTimeline_Timeline(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_RequirementTimeline(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct DashboardWidgets : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    struct Widgets
    {
        ORVANE_DB_FIELDS_DashboardWidgets_Widgets(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_DashboardWidgets(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct DashboardNotifications : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    ORVANE_DB_FIELDS_DashboardNotifications(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct PageShortcuts : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    struct Items
    {
        ORVANE_DB_FIELDS_PageShortcuts_Items(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_PageShortcuts(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct CustomFieldValues : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    struct FieldValues
    {
        ORVANE_DB_FIELDS_CustomFieldValues_FieldValues(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_CustomFieldValues(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct BatteryTestData : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    struct Data
    {
        ORVANE_DB_FIELDS_BatteryTestData_Data(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_BatteryTestData(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct RecordingInfo : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    ORVANE_DB_FIELDS_RecordingInfo(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct RecordingInfoArray : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    ORVANE_DB_FIELDS_RecordingInfoArray(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct TimeWithUnit : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    enum class Unit : int {};
    ORVANE_DB_FIELDS_TimeWithUnit(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct TimeWithUnit_v0 : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    enum class Measure : int {};
    ORVANE_DB_FIELDS_TimeWithUnit_v0(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct MifareClassicSettings : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    enum class ApplicationKeyMode : int {};
    enum class MadKeyMode : int {};
    enum class Mode : int {};
    enum class SectorLocation : int {};
    ORVANE_DB_FIELDS_MifareClassicSettings(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct MifareDesfireSettings : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    enum class FileType : int {};
    enum class Mode : int {};
    ORVANE_DB_FIELDS_MifareDesfireSettings(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct EncipheredKeyData : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    ORVANE_DB_FIELDS_EncipheredKeyData(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct EncipheredKeyHistory : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    ORVANE_DB_FIELDS_EncipheredKeyHistory(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct DatabaseSchemaConfiguration : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    enum class TablesDesignation : int {};
    enum class TablesColumnsDesignation : int {};
    struct TablesColumns
    {
        ORVANE_DB_FIELDS_DatabaseSchemaConfiguration_TablesColumns(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct Tables
    {
        ORVANE_DB_FIELDS_DatabaseSchemaConfiguration_Tables(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_DatabaseSchemaConfiguration(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct EndpointArray : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    enum class EndpointsEndpointType : int {};
    struct Endpoints
    {
        ORVANE_DB_FIELDS_EndpointArray_Endpoints(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_EndpointArray(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct ImportExportFormats : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    ORVANE_DB_FIELDS_ImportExportFormats(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct ImportExportFormats_v0 : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    ORVANE_DB_FIELDS_ImportExportFormats_v0(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct Foo : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    ORVANE_DB_FIELDS_Foo(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct Foo_v1 : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    ORVANE_DB_FIELDS_Foo_v1(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct Geo : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    ORVANE_DB_FIELDS_Geo(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct Product : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    enum class Reqstatus : int {};
    enum class Status : int {};
    struct Asd
    {
        ORVANE_DB_FIELDS_Product_Asd(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct AsdTzu
    {
        ORVANE_DB_FIELDS_Product_AsdTzu(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct Awards
    {
        ORVANE_DB_FIELDS_Product_Awards(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    struct Dimensions
    {
        ORVANE_DB_FIELDS_Product_Dimensions(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_Product(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

struct Store : ComplexTypeBase
{
    using ComplexTypeBase::ComplexTypeBase;
    struct Stuff
    {
        ORVANE_DB_FIELDS_Store_Stuff(ORVANE_DB_DECLARE_MEMBER)
        ORVANE_DB_SERIALIZABLE
    };
    ORVANE_DB_FIELDS_Store(ORVANE_DB_DECLARE_MEMBER)
    ORVANE_DB_SERIALIZABLE
};

} // namespace orvane::db

// The catalogue rows of the entity library: RECORD(Type, FieldList) and ENUM(Type), by the name
// after "orvane::db::".
#define ORVANE_DB_COMPLEX_RECORDS(RECORD) \
    RECORD(SavedPage, SavedPage) \
    RECORD(SavedPage::TabData, SavedPage_TabData) \
    RECORD(SavedFilterFilter, SavedFilterFilter) \
    RECORD(SavedFilterFilter::AdminSelection, SavedFilterFilter_AdminSelection) \
    RECORD(SavedFilterFilter::AlternativeDateSelection, SavedFilterFilter_AlternativeDateSelection) \
    RECORD(SavedFilterFilter::BalancePeriodSelection, SavedFilterFilter_BalancePeriodSelection) \
    RECORD(SavedFilterFilter::CardSelection, SavedFilterFilter_CardSelection) \
    RECORD(SavedFilterFilter::CertificatesFilter, SavedFilterFilter_CertificatesFilter) \
    RECORD(SavedFilterFilter::CorvithPluginFilter, SavedFilterFilter_CorvithPluginFilter) \
    RECORD(SavedFilterFilter::DateSelection, SavedFilterFilter_DateSelection) \
    RECORD(SavedFilterFilter::EmailLogFilter, SavedFilterFilter_EmailLogFilter) \
    RECORD(SavedFilterFilter::EventFilter, SavedFilterFilter_EventFilter) \
    RECORD(SavedFilterFilter::EventSyncPluginFilterWorktimeColumns, SavedFilterFilter_EventSyncPluginFilterWorktimeColumns) \
    RECORD(SavedFilterFilter::EventSyncPluginFilter, SavedFilterFilter_EventSyncPluginFilter) \
    RECORD(SavedFilterFilter::HadrellPluginFilter, SavedFilterFilter_HadrellPluginFilter) \
    RECORD(SavedFilterFilter::KulcsPluginFilter, SavedFilterFilter_KulcsPluginFilter) \
    RECORD(SavedFilterFilter::LocationSelection, SavedFilterFilter_LocationSelection) \
    RECORD(SavedFilterFilter::LogaPluginFilter, SavedFilterFilter_LogaPluginFilter) \
    RECORD(SavedFilterFilter::NexonPluginFilter, SavedFilterFilter_NexonPluginFilter) \
    RECORD(SavedFilterFilter::PatrolFilter, SavedFilterFilter_PatrolFilter) \
    RECORD(SavedFilterFilter::PersonLocationFilter, SavedFilterFilter_PersonLocationFilter) \
    RECORD(SavedFilterFilter::ProfileSelection, SavedFilterFilter_ProfileSelection) \
    RECORD(SavedFilterFilter::QwilPluginFilter, SavedFilterFilter_QwilPluginFilter) \
    RECORD(SavedFilterFilter::ReportColumns, SavedFilterFilter_ReportColumns) \
    RECORD(SavedFilterFilter::ReportDayOff, SavedFilterFilter_ReportDayOff) \
    RECORD(SavedFilterFilter::ReportGeneral, SavedFilterFilter_ReportGeneral) \
    RECORD(SavedFilterFilter::SubjectSelection, SavedFilterFilter_SubjectSelection) \
    RECORD(SavedFilterFilter::Surveillance, SavedFilterFilter_Surveillance) \
    RECORD(SavedFilterFilter::UserSelection, SavedFilterFilter_UserSelection) \
    RECORD(SavedFilterFilter::VehicleSelection, SavedFilterFilter_VehicleSelection) \
    RECORD(SavedFilterFilter::WorktimeCaching, SavedFilterFilter_WorktimeCaching) \
    RECORD(SavedFilterFilter::WorktimeSelection, SavedFilterFilter_WorktimeSelection) \
    RECORD(SavedComponent, SavedComponent) \
    RECORD(SavedComponent::TablesScroll, SavedComponent_TablesScroll) \
    RECORD(SavedComponent::TablesSort, SavedComponent_TablesSort) \
    RECORD(SavedComponent::TablesSpecialIndexes, SavedComponent_TablesSpecialIndexes) \
    RECORD(SavedComponent::Tables, SavedComponent_Tables) \
    RECORD(SavedComponent::SavedFilter, SavedComponent_SavedFilter) \
    RECORD(SavedComponent::ReportSettings, SavedComponent_ReportSettings) \
    RECORD(WorktimeColumn, WorktimeColumn) \
    RECORD(WorktimeColumn::OverrideValue, WorktimeColumn_OverrideValue) \
    RECORD(WorktimeColumnArray, WorktimeColumnArray) \
    RECORD(WorktimeColumnArrayForCompany, WorktimeColumnArrayForCompany) \
    RECORD(WorktimeColumnArrayForCompany::Data, WorktimeColumnArrayForCompany_Data) \
    RECORD(ColumnOverrideForTimelines, ColumnOverrideForTimelines) \
    RECORD(ColumnOverrideForTimelines::Data, ColumnOverrideForTimelines_Data) \
    RECORD(AttendanceFixedValue, AttendanceFixedValue) \
    RECORD(AttendanceFixedValueArray, AttendanceFixedValueArray) \
    RECORD(ActivityCodeArrayForCompany, ActivityCodeArrayForCompany) \
    RECORD(ActivityCodeArrayForCompany::Data, ActivityCodeArrayForCompany_Data) \
    RECORD(CheckedItem, CheckedItem) \
    RECORD(CheckedItemArray, CheckedItemArray) \
    RECORD(WorktimeRequestHandlingSettings, WorktimeRequestHandlingSettings) \
    RECORD(WorktimeRequestHandlingSettings::CustomActivity, WorktimeRequestHandlingSettings_CustomActivity) \
    RECORD(WorktimeRequestHandlingSettings::DayOff, WorktimeRequestHandlingSettings_DayOff) \
    RECORD(WorktimeRequestHandlingSettings::OvertimeSchedule, WorktimeRequestHandlingSettings_OvertimeSchedule) \
    RECORD(WorktimeRequestHandlingSettings::Shift, WorktimeRequestHandlingSettings_Shift) \
    RECORD(WorktimeRequestHandlingSettings::NotificationTime, WorktimeRequestHandlingSettings_NotificationTime) \
    RECORD(AssignmentRules, AssignmentRules) \
    RECORD(AssignmentRules::RuleConditions, AssignmentRules_RuleConditions) \
    RECORD(AssignmentRules::Rule, AssignmentRules_Rule) \
    RECORD(JobRequirementSettings, JobRequirementSettings) \
    RECORD(JobRequirementSettings::Requirements, JobRequirementSettings_Requirements) \
    RECORD(RequirementTimeline, RequirementTimeline) \
    RECORD(RequirementTimeline::Timeline, RequirementTimeline_Timeline) \
    RECORD(DashboardWidgets, DashboardWidgets) \
    RECORD(DashboardWidgets::Widgets, DashboardWidgets_Widgets) \
    RECORD(DashboardNotifications, DashboardNotifications) \
    RECORD(PageShortcuts, PageShortcuts) \
    RECORD(PageShortcuts::Items, PageShortcuts_Items) \
    RECORD(CustomFieldValues, CustomFieldValues) \
    RECORD(CustomFieldValues::FieldValues, CustomFieldValues_FieldValues) \
    RECORD(BatteryTestData, BatteryTestData) \
    RECORD(BatteryTestData::Data, BatteryTestData_Data) \
    RECORD(RecordingInfo, RecordingInfo) \
    RECORD(RecordingInfoArray, RecordingInfoArray) \
    RECORD(TimeWithUnit, TimeWithUnit) \
    RECORD(TimeWithUnit_v0, TimeWithUnit_v0) \
    RECORD(MifareClassicSettings, MifareClassicSettings) \
    RECORD(MifareDesfireSettings, MifareDesfireSettings) \
    RECORD(EncipheredKeyData, EncipheredKeyData) \
    RECORD(EncipheredKeyHistory, EncipheredKeyHistory) \
    RECORD(DatabaseSchemaConfiguration, DatabaseSchemaConfiguration) \
    RECORD(DatabaseSchemaConfiguration::TablesColumns, DatabaseSchemaConfiguration_TablesColumns) \
    RECORD(DatabaseSchemaConfiguration::Tables, DatabaseSchemaConfiguration_Tables) \
    RECORD(EndpointArray, EndpointArray) \
    RECORD(EndpointArray::Endpoints, EndpointArray_Endpoints) \
    RECORD(ImportExportFormats, ImportExportFormats) \
    RECORD(ImportExportFormats_v0, ImportExportFormats_v0) \
    RECORD(Foo, Foo) \
    RECORD(Foo_v1, Foo_v1) \
    RECORD(Geo, Geo) \
    RECORD(Product, Product) \
    RECORD(Product::Asd, Product_Asd) \
    RECORD(Product::AsdTzu, Product_AsdTzu) \
    RECORD(Product::Awards, Product_Awards) \
    RECORD(Product::Dimensions, Product_Dimensions) \
    RECORD(Store, Store) \
    RECORD(Store::Stuff, Store_Stuff)

#define ORVANE_DB_COMPLEX_ENUMS(ENUM) \
    ENUM(Categories) \
    ENUM(AssignmentRules::RuleConditionsOpLogic) \
    ENUM(AssignmentRules::RuleRuleType) \
    ENUM(AssignmentRules::RuleTimeframe) \
    ENUM(TimeWithUnit::Unit) \
    ENUM(TimeWithUnit_v0::Measure) \
    ENUM(MifareClassicSettings::ApplicationKeyMode) \
    ENUM(MifareClassicSettings::MadKeyMode) \
    ENUM(MifareClassicSettings::Mode) \
    ENUM(MifareClassicSettings::SectorLocation) \
    ENUM(MifareDesfireSettings::FileType) \
    ENUM(MifareDesfireSettings::Mode) \
    ENUM(DatabaseSchemaConfiguration::TablesDesignation) \
    ENUM(DatabaseSchemaConfiguration::TablesColumnsDesignation) \
    ENUM(EndpointArray::EndpointsEndpointType) \
    ENUM(Product::Reqstatus) \
    ENUM(Product::Status)

#define ORVANE_DB_COMPLEX_META_TYPE(Type, ...) Q_DECLARE_METATYPE(orvane::db::Type)
ORVANE_DB_COMPLEX_RECORDS(ORVANE_DB_COMPLEX_META_TYPE)
ORVANE_DB_COMPLEX_ENUMS(ORVANE_DB_COMPLEX_META_TYPE)
#undef ORVANE_DB_COMPLEX_META_TYPE

#define ORVANE_DB_COMPLEX_ENUM_TRAIT(Type)                                                                             \
    template<>                                                                                                       \
    struct orvane::db::IsEntityEnum<orvane::db::Type> : std::true_type                                              \
    {                                                                                                                \
    };
ORVANE_DB_COMPLEX_ENUMS(ORVANE_DB_COMPLEX_ENUM_TRAIT)
#undef ORVANE_DB_COMPLEX_ENUM_TRAIT
