// The full factory tables of the screens: every registered row is checked against its row
// here (class, argument tuple, services with their bindings), and the rows still waiting for
// their screen class are listed. That list only ever shrinks.

#include "shell/factories/DialogRegistration.h"
#include "shell/factories/FactoryRowLog.h"
#include "shell/factories/PageRegistration.h"
#include "shell/factories/TabRegistration.h"
#include "tests/shell/MenuTableRows.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "tests/shell/ScreenTableText.h"

#include <gtest/gtest.h>

#include <experimental/optional>
#include <memory>
#include <optional>
#include <tuple>

#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace shelltest {

using screentabletext::shortTypeText;
using screentabletext::specTuple;
using screentabletext::splitList;

struct DialogRowSpec
{
    const char* interfaceName;
    const char* className;
    const char* tuple;
    const char* services;
    const char* note;
};

struct PageRowSpec
{
    const char* interfaceName;
    const char* className;
    bool creator;
    const char* services;
};

struct TabRowSpec
{
    const char* interfaceName;
    const char* className;
    const char* services;
    const char* tuple;
};

// Dialogs, in registration order: interface, class, argument tuple, services in constructor order, note.
const std::vector<DialogRowSpec>& dialogTable()
{
    static const std::vector<DialogRowSpec> rows = {
        {"IMapConfigurationDialog", "MapConfigurationDialog", "QVariantMap, QWidget*", "IMonitorAPIService, IUploadFileService, IFileDialogHandler", ""},
        {"IAddUserDialog", "AddUserDialog", "QVariantMap", "IUploadFileService, IUsersAPIService, IMonitorAPIService, IAdditionalAPIService, IFileDialogHandler", ""},
        {"ICardHistoryDialog", "CardHistoryDialog", "EntityType, int", "IUsersAPIService", ""},
        {"ICardQueryDialog", "CardQueryDialog", "empty", "IUsersAPIService, IUploadFileService, IEntitySignalService", ""},
        {"IBatchCardAssignDialog", "BatchCardAssignDialog", "QList<int>", "IUsersAPIService", ""},
        {"IBruteforceBannedUsersDialog", "BruteforceBannedUsersDialog", "empty", "IUsersAPIService", ""},
        {"IBruteforceBannedOperatorsDialog", "BruteforceBannedOperatorsDialog", "empty", "ISettingsAPIService", ""},
        {"IDailyActivityExportDialog", "core::DailyActivityExportDialog", "QVariantMap", "IMonitorAPIService, ITaskRegistry, IFileDialogHandler", "core"},
        {"IAddAccessGroupDialog", "AddAccessGroupDialog", "optional<IAddAccessGroupDialog::IDParameters>, QVariantMap, QWidget*", "IAccessControlAPIService", ""},
        {"IAddAssignmentDialog", "AddAssignmentDialog", "shared_ptr<EntityManager>, shared_ptr<User>, QDate, QVariantMap, QWidget*", "—", ""},
        {"IAddCalendarExceptionDialog", "AddCalendarExceptionDialog", "QDate, shared_ptr<CompanyCalendar>, QWidget*", "—", ""},
        {"IAddCameraDialog", "AddCameraDialog", "QVariantMap, QWidget*", "ISettingsAPIService", ""},
        {"INewVehicleDialog", "NewVehicleDialog", "QVariantMap, QWidget*", "ISettingsAPIService", ""},
        {"INewVehicleGroupDialog", "NewVehicleGroupDialog", "QVariantMap, QWidget*", "ISettingsAPIService", ""},
        {"IChangeVehicleGroupDialog", "ChangeVehicleGroupDialog", "QList<int>, QWidget*", "ISettingsAPIService", ""},
        {"IAddLPRDialogBase", "AddLPRTabDialog", "QVariantMap", "ISettingsAPIService", "base, parent"},
        {"IAddDoorProfileDialog", "DoorProfileDialog", "shared_ptr<DoorProfile>, QVariantMap", "IAccessControlAPIService", ""},
        {"IActivityCodeDialog", "ActivityCodeDialog", "shared_ptr<ActivityCode>, QVariantMap", "IAttendanceAPIService", "base"},
        {"IAddProfileDialog", "AddProfileDialog", "QVariantMap, QWidget*", "IMonitorAPIService", ""},
        {"IAddSurveillanceProfileDialog", "AddSurveillanceProfileDialog", "QVariantMap, QWidget*", "IMonitorAPIService", ""},
        {"IAddTimeProfileDialog", "AddTimeProfileDialog", "shared_ptr<TimeProfile>, QVariantMap", "IAccessControlAPIService", ""},
        {"IAntiPassbackAreaDialog", "AntiPassbackAreaDialog", "shared_ptr<ACU>, shared_ptr<AntiPassbackAreaACU>, shared_ptr<IEntityService>, QWidget*", "—", ""},
        {"IAssignCamerasDialog", "AssignCamerasDialog", "empty", "ISettingsAPIService", ""},
        {"IPermanentCompanyDeletionDialog", "PermanentCompanyDeletionDialog", "empty", "ISettingsAPIService, ITaskRegistry", ""},
        {"IAdministratorMigrationDialog", "AdministratorMigrationDialog", "empty", "ISettingsAPIService, ITaskRegistry", ""},
        {"ITerminalDiscoveryDialog", "TerminalDiscoveryDialog", "QVariantMap", "ITaskRegistry, ISettingsService, ISettingsAPIService, ITerminalAPIService", ""},
        {"ITerminalManagersDialog", "TerminalManagersDialog", "empty", "ITerminalAPIService", ""},
        {"IAssignDoorProfileDialog", "AssignDoorProfileDialog", "QVariantMap", "IAccessControlAPIService", ""},
        {"IAssignWorktimeProfile", "AssignWorktimeProfile", "QVariantMap, QWidget*", "IAttendanceAPIService", ""},
        {"IGenerateWorktimeUsersDialog", "GenerateWorktimeUsersDialog", "empty", "IAttendanceAPIService, ITaskRegistry", "parent"},
        {"IWorktimeBalanceProfilesDialog", "WorktimeBalanceProfilesDialog", "QList<int>, QWidget*", "IAttendanceAPIService", ""},
        {"IAddClosingDateDialog", "AddClosingDateDialog", "shared_ptr<EntityManager>", "—", ""},
        {"IAutomatedReportDialog", "AutomatedReportDialog", "QList<SavedFilterFilterType>, QVariantMap", "IAttendanceAPIService, IFileDialogHandler", "core"},
        {"IWorktimeLockingDialog", "WorktimeLockingDialog", "empty", "IAttendanceAPIService", ""},
        {"IBagcheckRulesDialog", "BagcheckRulesDialog", "shared_ptr<EntityManager>, shared_ptr<BagcheckConfig>, shared_ptr<BagcheckRuleCheckGroup>, QWidget*", "—", ""},
        {"IBatchAssignmentDialog", "BatchAssignmentDialog", "empty", "—", ""},
        {"ITakeDayOffDialog", "TakeDayOffDialog", "shared_ptr<EntityManager>, QMap<shared_ptr<User>, QMap<QDate, int>>, shared_ptr<DayOffType>", "IAttendanceAPIService", ""},
        {"IOvertimeSchedulingDialog", "OvertimeSchedulingDialog", "shared_ptr<EntityManager>, QMap<shared_ptr<User>, QSet<QDate>>", "—", ""},
        {"ICancelEvacuationDialog", "CancelEvacuationDialog", "bool", "—", ""},
        {"IPermanentUserDeletionDialog", "PermanentUserDeletionDialog", "QVariantMap", "IUsersAPIService, ITaskRegistry", ""},
        {"IManageVisitorCompaniesDialog", "ManageVisitorCompaniesDialog", "QVariantMap", "IUsersAPIService", ""},
        {"IManageDayoffTypesDialog", "ManageDayoffTypesDialog", "empty", "IAttendanceAPIService, IAdditionalAPIService", ""},
        {"IManageDayTypesDialog", "ManageDayTypesDialog", "empty", "IAttendanceAPIService, IAdditionalAPIService", ""},
        {"IManageWorktimeSettingsDialog", "ManageWorktimeSettingsDialog", "empty", "IAttendanceAPIService", ""},
        {"IManageAvailableDayoffDialog", "ManageAvailableDayoffDialog", "empty", "IAttendanceAPIService, ITaskRegistry, IFileDialogHandler", ""},
        {"IAssignDayoffDialog", "AssignDayoffDialog", "QList<int>, QDate, QDate, int", "IAttendanceAPIService", ""},
        {"IDepartmentDialog", "DepartmentDialog", "QList<int>", "IUsersAPIService, IAdditionalAPIService", "base"},
        {"IDepartmentHistoryDialog", "DepartmentHistoryDialog", "empty", "IUsersAPIService", ""},
        {"IAssignResponsibleUsersDialog", "AssignResponsibleUsersDialog", "empty", "IUsersAPIService", ""},
        {"IAssignCertificatesDialog", "AssignCertificatesDialog", "QVariantMap", "IUsersAPIService", ""},
        {"IManageCustomFieldTypesDialog", "ManageCustomFieldTypesDialog", "empty", "IUsersAPIService", ""},
        {"IVenueAdmissionGuestDeletionDialog", "VenueAdmissionGuestDeletionDialog", "empty", "IUsersAPIService", ""},
        {"IEditFirstCardUsersDialog", "EditFirstcardUsersDialog", "empty", "IAccessControlAPIService", ""},
        {"IChangeAccessPrivileges", "ChangeAccessPrivileges", "optional<int>, optional<int>, optional<int>, optional<int>, optional<int>, optional<int>", "IAccessControlAPIService", ""},
        {"IChangeLocationDialog", "ChangeLocationDialog", "QVariantMap", "IMonitorAPIService", ""},
        {"IChangePasswordDialog", "ChangePasswordDialog", "QVariantMap", "IAuthenticationService", ""},
        {"IChangeTypeDialog", "ChangeTypeDialog", "QVariantMap", "IUsersAPIService, IAdditionalAPIService", ""},
        {"IConfigureExitsDialog", "ConfigureExitsDialog", "QVariantMap", "IAccessControlAPIService", ""},
        {"IConfigureZonesDialog", "ConfigureZonesDialog", "empty", "IAccessControlAPIService", ""},
        {"IControllerEditorDialog", "ControllerEditorDialog", "QVariantMap", "ITaskRegistry, ISettingsAPIService, IAdditionalAPIService, IFileDialogHandler", ""},
        {"IControllerReplaceDialog", "ControllerReplaceDialog", "empty", "ITaskRegistry, ISettingsService, ISettingsAPIService", ""},
        {"ICopyEntriesDialog", "CopyEntriesDialog", "shared_ptr<EntityManager>, QVariantMap", "IAttendanceAPIService", ""},
        {"IDashboardConfigurationDialog", "DashboardConfigurationDialog", "QVariantMap", "—", ""},
        {"IDoorProfileHistoryDialog", "DoorProfileHistoryDialog", "QVariantMap", "IAccessControlAPIService", ""},
        {"IArrivalLeaveEditDialog", "ArrivalLeaveEditDialog", "shared_ptr<EntityManager>, UserActivitiesModel*, shared_ptr<CustomActivity>, shared_ptr<CustomActivity>", "—", ""},
        {"IAcceptWorktimeDialog", "AcceptWorktimeDialog", "shared_ptr<EntityManager>, UserActivitiesModel*, IAcceptWorktimeDialog::AcceptAsMode", "—", ""},
        {"IEditActivityDialog", "EditActivityDialog", "shared_ptr<EntityManager>, UserActivitiesModel*, optional<QTime>, optional<shared_ptr<CustomActivity>>, optional<ActivityInterval>", "—", "base"},
        {"IBalanceHandlingConfigEditorDialog", "BalanceHandlingConfigEditorDialog", "IBalanceHandlingConfigEditorDialog::Context, shared_ptr<EntityManager>, shared_ptr<BalancePeriod>, shared_ptr<WorktimeProfile>, QList<int>", "IAttendanceAPIService", ""},
        {"IEditOrCreateObservationProfileDialog", "EditOrCreateObservationProfileDialog", "int", "IMonitorAPIService", ""},
        {"IDiscoveryDialog", "DiscoveryDialog", "empty", "ITaskRegistry, ISettingsService, ISettingsAPIService", ""},
        {"IEditOperatorDialog", "EditOperatorDialog", "int", "ISettingsAPIService, IAdditionalAPIService", ""},
        {"IMulticardGroupsDialog", "MulticardGroupsDialog", "shared_ptr<EntityManager>, shared_ptr<MulticardConfig>, shared_ptr<MulticardRuleGroupMinimum>, QWidget*", "—", ""},
        {"IHeadcountAreaDialog", "HeadcountAreaDialog", "shared_ptr<IEntityService>, optional<shared_ptr<ACU>>, optional<shared_ptr<HeadcountAreaACU>>, optional<shared_ptr<HeadcountAreaGlobal>>", "—", ""},
        {"IInterlockAreaDialog", "InterlockAreaDialog", "shared_ptr<EntityManager>, shared_ptr<ACU>, shared_ptr<InterlockConfig>", "—", ""},
        {"IMasterlockConfigDialog", "MasterlockConfigDialog", "shared_ptr<EntityManager>, shared_ptr<ACU>, shared_ptr<MasterlockConfigACU>", "—", ""},
        {"IPatrolInitiationDialog", "PatrolInitiationDialog", "empty", "IAdvancedControlAPIService", ""},
        {"IManageRecurringHolidaysDialog", "ManageRecurringHolidaysDialog", "empty", "IAttendanceAPIService", ""},
        {"IPersonalWebConfigurationDialog", "PersonalWebConfigurationDialog", "empty", "IAttendanceAPIService, IPersonalWebAPIService", ""},
        {"IManageWorkRolesDialog", "ManageWorkRolesDialog", "empty", "IAdditionalAPIService, IAttendanceAPIService", ""},
        {"IManageOvertimesDialog", "ManageOvertimesDialog", "empty", "IAttendanceAPIService", ""},
        {"ISpecialCardsDialog", "SpecialCardsDialog", "QVariantMap", "IAccessControlAPIService", ""},
        {"IReportDialog", "ReportDialog", "IReportDialog::Context, QVariantMap", "IAttendanceAPIService, ITaskRegistry, IFileDialogHandler", "core"},
        {"IWorktimeCacheSettingsDialog", "WorktimeCacheSettingsDialog", "empty", "IAttendanceAPIService, ITaskRegistry", ""},
        {"IImportWorktimeDialog", "ImportWorktimeDialog", "empty", "IAttendanceAPIService, ITaskRegistry", ""},
        {"IRepeatEntriesDialog", "RepeatEntriesDialog", "QDate, QDate, QList<int>, shared_ptr<EntityManager>", "ISettingsCache", ""},
        {"IWorktimeProfileHistory", "WorktimeProfileHistory", "QVariantMap", "IAttendanceAPIService", ""},
        {"IWorktimeProfileEditor", "WorktimeProfileEditor", "QVariantMap", "IAttendanceAPIService, IAdditionalAPIService", ""},
        {"IPublishCardDialog", "PublishCardDialog", "IPublishCardDialog::PublishContext, QVariantMap", "IMonitorAPIService, IUsersAPIService, IUploadFileService, IUploadAPIService, IAdditionalAPIService", "base"},
        {"IPublishAnonymousCardDialog", "PublishAnonymousCardDialog", "empty", "IUsersAPIService, IUploadAPIService, IAdditionalAPIService", ""},
        {"IRecycleDialog", "RecycleDialog", "empty", "ISettingsService, IUsersAPIService, IMonitorAPIService", ""},
        {"ITimeSyncDialog", "TimeSyncDialog", "empty", "ISettingsAPIService, ITerminalAPIService", ""},
        {"ISMTPSettingsDialog", "SMTPSettingsDialog", "bool", "ISettingsAPIService, ISettingsService", ""},
        {"IBenchmarkTestDialog", "BenchmarkTestDialog", "empty", "IBenchmarkAPIService", ""},
        {"IStressTestDialog", "StressTestDialog", "empty", "IBenchmarkAPIService, ITaskRegistry", ""},
        {"IPasswordDialog", "PasswordDialog", "empty", "ISettingsService, ISettingsAPIService, ITerminalAPIService", ""},
        {"IStartEvacuationDialog", "StartEvacuationDialog", "QVariantMap", "IMonitorAPIService", ""},
        {"IUploadDelayedDialog", "UploadDelayedDialog", "empty", "IUploadAPIService", ""},
        {"IUploadDialog", "UploadDialog", "QPair<optional<QUuid>, QList<int>>", "IUploadAPIService", ""},
        {"IUploadTransactionDialog", "UploadTransactionDialog", "int", "IUploadAPIService", ""},
        {"IManageFiltersDialog", "ManageFiltersDialog", "SavedFilterFilterType, PageShortcut, QString, ManageFilterDialogMode", "ISettingsAPIService", "core"},
        {"ISelectOrCaptureImageDialog", "SelectOrCaptureImageDialog", "empty", "IFileDialogHandler", ""},
        {"ICaptureCameraImageDialog", "CaptureCameraImageDialog", "empty", "—", ""},
        {"IColorPickerDialog", "ColorPickerDialog", "QVariantMap", "—", "core"},
        {"ICapturePathDialog", "CapturePathDialog", "QVariantMap", "IFileDialogHandler", "core"},
        {"IGetCustomTimeDialog", "GetCustomTimeDialog", "IGetCustomTimeDialog::Context, QString, QString, QDateTime", "—", "core"},
        {"IExportFormatSelectorDialog", "ExportFormatSelectorDialog", "bool, IExportFormatSelectorDialog::ExportContext", "—", "core"},
        {"IManageAutoDropoutDialog", "ManageAutoDropoutDialog", "empty", "IMonitorAPIService, ISettingsService", ""},
        {"IExecuteRulesDialog", "ExecuteRulesDialog", "QVariantMap, QWidget*", "ISettingsAPIService, IFileDialogHandler", ""},
        {"ICalendarEntryCollisionDialog", "CalendarEntryCollisionDialog", "shared_ptr<EntityManager>, QList<shared_ptr<UserCalendarEntryAbstract>>, QMap<shared_ptr<User>, QMap<QDate, QMap<EntityType, int>>>, QList<shared_ptr<UserCalendarEntryAbstract>>", "—", ""},
        {"IDisasterPlanPolicyDialog", "DisasterPlanPolicyDialog", "shared_ptr<EntityManager>, shared_ptr<Entity>, int", "—", ""},
        {"IStartDisasterPlanDialog", "StartDisasterPlanDialog", "bool, QVariantMap", "IMonitorAPIService", ""},
        {"IChangeDisasterPlanPriorityDialog", "ChangeDisasterPlanPriorityDialog", "shared_ptr<EntityManager>", "—", ""},
        {"IWorkShiftExportFormatSelectorDialog", "WorkShiftExportFormatSelectorDialog", "empty", "—", ""},
        {"IWorkResourcesPlannerDialog", "WorkResourcesPlannerDialog", "empty", "IHRAPIService", ""},
    };
    return rows;
}

// Pages, in registration order: interface, class, whether the menu has a creator for it, services.
const std::vector<PageRowSpec>& pageTable()
{
    static const std::vector<PageRowSpec> rows = {
        {"IDashboardPage", "DashboardPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IMonitorAPIService, ISettingsService, ISettingsAPIService"},
        {"IMonitoringPage", "MonitoringPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IMonitorAPIService, IEntitySignalService"},
        {"IDoorsAndMapsPage", "DoorsAndMapsPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IMonitorAPIService, IEntitySignalService"},
        {"IEventListPage", "EventListPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IMonitorAPIService, IAdditionalAPIService, ITaskRegistry, IFileDialogHandler"},
        {"IPersonLocationPage", "PersonLocationPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IMonitorAPIService, IEntitySignalService"},
        {"ISurveillancePage", "SurveillancePage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IMonitorAPIService, IEntitySignalService"},
        {"IPublishCardsPage", "PublishCardsPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, ISettingsService, IEntitySignalService"},
        {"IVehicleActivityPage", "VehicleActivityPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IUsersAPIService, IMonitorAPIService, IEntitySignalService, IAdditionalAPIService, IFileDialogHandler"},
        {"ISettingsPage", "SettingsPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, ISettingsService"},
        {"IControllersPage", "ControllersPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IEntitySignalService, ISettingsAPIService, IUploadAPIService"},
        {"IDisasterRecoveryPage", "DisasterRecoveryPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IMonitorAPIService, ISettingsAPIService, IAdditionalAPIService"},
        {"ICamerasPage", "CamerasPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService"},
        {"IParkingManagementPage", "ParkingManagementPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAdditionalAPIService, ISettingsAPIService, ISettingsService, IFileDialogHandler"},
        {"IOperatorsPage", "OperatorsPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, ISettingsAPIService, IEntitySignalService, IFileDialogHandler"},
        {"IDatabasePage", "TempDatabasePage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IDatabaseControlService"},
        {"IDataHandlingPage", "DataHandlingPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, ISettingsAPIService"},
        {"ICompaniesPage", "CompaniesPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, ISettingsAPIService, ISettingsService, IEntitySignalService, IAdditionalAPIService"},
        {"IUsersAndDepartmentsPage", "UsersAndDepartmentsPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IUsersAPIService, IAdditionalAPIService, IEntitySignalService, IFileDialogHandler"},
        {"ICertificatesPage", "CertificatesPage", true, "IUsersAPIService, SessionServiceBundle, orvane::common::AsyncTaskService, IFileDialogHandler, ITaskRegistry"},
        {"IGuestSettingsPage", "GuestSettingsPage", true, "IUsersAPIService, SessionServiceBundle, orvane::common::AsyncTaskService, IEntitySignalService, IAdditionalAPIService, IFileDialogHandler"},
        {"ICardListPage", "CardListPageBase", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IUsersAPIService, IMonitorAPIService, IFileDialogHandler"},
        {"IVenueAdmissionSettingsPage", "VenueAdmissionSettingsPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IUsersAPIService"},
        {"IAccessGroupsPage", "AccessGroupsPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAccessControlAPIService, IEntitySignalService"},
        {"IAccessZonesPage", "AccessZonesPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAccessControlAPIService, IAdditionalAPIService"},
        {"ITimeProfilePage", "TimeProfilePage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAccessControlAPIService, IEntitySignalService, IAdditionalAPIService"},
        {"IAccessPrivilegesPage", "AccessPrivilegesPage", true, "SessionServiceBundle, orvane::common::AsyncTaskService"},
        {"IAccessMapPage", "AccessMapPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAccessControlAPIService, IUploadAPIService, ISettingsService, IFileDialogHandler"},
        {"IDoorProfilePage", "DoorProfilePage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAccessControlAPIService"},
        {"IInterlockPage", "InterlockPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAdvancedControlAPIService"},
        {"IAntiPassbackPage", "AntiPassbackPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAdvancedControlAPIService"},
        {"IMasterlockPage", "MasterlockPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAdvancedControlAPIService"},
        {"IHeadcountPage", "HeadcountPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAdvancedControlAPIService"},
        {"IMultiCardPage", "MultiCardPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAdvancedControlAPIService"},
        {"IBagcheckPage", "BagcheckPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAdvancedControlAPIService"},
        {"IPatrolPage", "PatrolPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAdvancedControlAPIService"},
        {"ICalendarPage", "CalendarPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAdditionalAPIService, IAttendanceAPIService"},
        {"IDaysOffPage", "DaysOffPage", false, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAdditionalAPIService"},
        {"IActivityCodesPage", "ActivityCodesPage", true, "IAttendanceAPIService, IEntitySignalService, SessionServiceBundle, orvane::common::AsyncTaskService"},
        {"IWorktimeProfilesPage", "WorktimeProfilesPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAdditionalAPIService, IAttendanceAPIService"},
        {"IBasicReportsPage", "BasicReportsPage", true, "SessionServiceBundle, orvane::common::AsyncTaskService, IAttendanceAPIService, IDockableWidgetManager"},
        {"IWorktimeTerminalPage", "WorktimeTerminalPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IEntitySignalService, IAttendanceAPIService, ITerminalAPIService, ISettingsAPIService"},
        {"IEmailLogPage", "EmailLogPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAdditionalAPIService, IAttendanceAPIService, IEntitySignalService, ITaskRegistry"},
        {"IWebSettingsPage", "WebSettingsPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IPersonalWebAPIService, IAttendanceAPIService, IUsersAPIService"},
        {"ISoftwareUpgradePage", "SoftwareUpgradePage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IAdditionalAPIService"},
        {"IUploadPage", "UploadPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IEntitySignalService, IUploadAPIService, IAdditionalAPIService"},
        {"IUploadHistoryPage", "UploadHistoryPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IUploadAPIService"},
        {"IHelpPage", "TempHelpPage", true, "SessionServiceBundle, orvane::common::AsyncTaskService"},
        {"IAboutPage", "AboutPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, ClientPluginLoader, IAdditionalAPIService"},
        {"IEducationalVideosPage", "EducationalVideosPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService"},
        {"IEvacuationPage", "EvacuationPage", true, "SessionServiceBundle, sqnd::common::AsyncTaskService, IMonitorAPIService, IEntitySignalService"},
    };
    return rows;
}

// Tabs, in registration order: interface, class, services, argument tuple.
const std::vector<TabRowSpec>& tabTable()
{
    static const std::vector<TabRowSpec> rows = {
        {"IDoorListTab", "DoorListTab", "IMonitorAPIService", "none"},
        {"IVisitorsTab", "VisitorsTab", "IUsersAPIService, IMonitorAPIService, IEntitySignalService, IAdditionalAPIService, IFileDialogHandler, ITaskRegistry, IFilterCacheClientService", "SavedComponent"},
        {"IAccessPrivilegeTab", "AccessPrivilegeTab", "IAccessControlAPIService", "IAccessPrivilegeTab::PrivilegeCategory"},
        {"IDoorProfilesTab", "DoorProfilesTab", "IAccessControlAPIService, IEntitySignalService, IAdditionalAPIService", "none"},
        {"IDoorsTab", "DoorsTab", "IAccessControlAPIService", "none"},
        {"IEvacuationHistoryTab", "DisasterHistoryTab", "ISettingsAPIService, IMonitorAPIService, ITaskRegistry, IFileDialogHandler", "none"},
        {"IEvacuationSettingsTab", "EvacuationSettingsTab", "ISettingsAPIService, IMonitorAPIService, IEntitySignalService", "none"},
        {"IDisasterPlanTab", "DisasterPlanTab", "ISettingsAPIService, IMonitorAPIService, IEntitySignalService", "none"},
        {"ILPRTab", "LPRTab", "ISettingsAPIService, IMonitorAPIService", "none"},
        {"IVehicleTab", "VehicleTab", "ISettingsAPIService, IMonitorAPIService, IEntitySignalService", "none"},
        {"ICamerasTab", "CamerasTab", "ISettingsAPIService, IEntitySignalService", "QMap<QString,QVariant>"},
        {"IRecordingRulesTab", "RecordingRulesTab", "ISettingsAPIService, IEntitySignalService", "QMap<QString,QVariant>"},
        {"ISystemDefaultsTab", "SystemDefaultsTab", "ISettingsService, ISettingsAPIService, ITerminalAPIService, IAdditionalAPIService", "none"},
        {"IGlobalSettingsTab", "GlobalSettingsTab", "ISettingsService, IStylesheetLoader", "none"},
        {"IFolderSettingsTab", "FolderSettingsTab", "ISettingsAPIService, AsyncTaskService, IFileDialogHandler", "none"},
        {"IEmailNotificationRulesTab", "EmailNotificationRulesTab", "ISettingsAPIService, ISettingsService", "QMap<QString,QVariant>"},
        {"IOperatorGroupsTab", "OperatorGroupsTab", "ISettingsAPIService, IAdditionalAPIService, IEntitySignalService", "none"},
        {"IOperatorWorktimeSettingsTab", "OperatorWorktimeSettingsTab", "ISettingsAPIService, IEntitySignalService", "none"},
        {"IOperatorsTab", "OperatorsTab", "ISettingsAPIService, IAdditionalAPIService, IEntitySignalService, ITaskRegistry, IFileDialogHandler", "none"},
        {"IManageCompaniesTab", "ManageCompaniesTab", "ISettingsAPIService, IEntitySignalService, ITaskRegistry", "bool"},
        {"ICompanyOperatorsTab", "CompanyOperatorsTab", "ISettingsAPIService, IEntitySignalService", "none"},
        {"IUserSearchTab", "UserSearchTab", "ISettingsAPIService, IUploadFileService", "none"},
        {"INewReportTab", "NewReportTab", "IAttendanceAPIService, IEntitySignalService", "none"},
        {"ICompanyTab", "CompanyTab", "ISettingsService, IAttendanceAPIService, IEntitySignalService", "bool"},
        {"IAssignmentPlannerTab", "AssignmentPlannerTab", "none", "bool"},
        {"IUserCalendarTab", "UserCalendarTab", "IAttendanceAPIService, IEntitySignalService", "bool"},
        {"IActivitiesTab", "ActivitiesTab", "IAttendanceAPIService, IEntitySignalService", "SavedComponent, std::shared_ptr<EntityManager>"},
        {"ILocationActivitiesTab", "LocationActivitiesTab", "IAttendanceAPIService, IEntitySignalService", "SavedComponent, std::shared_ptr<EntityManager>"},
        {"IDefaultsTab", "DefaultsTab", "IAttendanceAPIService, IEntitySignalService", "SavedComponent, std::shared_ptr<EntityManager>"},
        {"IWorktimeUsersTab", "WorktimeUsersTab", "IAttendanceAPIService, IEntitySignalService", "none"},
        {"IWorktimeProfilesTab", "WorktimeProfilesTab", "IAttendanceAPIService, IEntitySignalService", "none"},
        {"IAvailableDaysOffTab", "AvailableDaysOffTab", "IAttendanceAPIService, ITaskRegistry, IFileDialogHandler, IFilterCacheClientService", "none"},
        {"IDayOffLimitCorrectionsTab", "DayOffLimitCorrectionsTab", "IAttendanceAPIService", "none"},
        {"IMonitoringTab", "MonitoringTab", "none", "int, QString"},
        {"ISurveillanceTab", "SurveillanceTab", "none", "int, QString"},
        {"IMapEditorView", "MapEditorView", "IMonitorAPIService, IEntitySignalService, IAlertsManager", "std::shared_ptr<Map>, bool"},
        {"IPersonLocationTab", "PersonLocationTab", "none", "std::shared_ptr<ObservationProfile>, SavedComponent"},
        {"IAntiPassbackGlobalTab", "AntiPassbackGlobalTab", "IAdvancedControlAPIService, IEntitySignalService", "none"},
        {"IHeadcountGlobalTab", "HeadcountGlobalTab", "IAdvancedControlAPIService, IEntitySignalService", "none"},
        {"IMasterlockGlobalTab", "MasterlockGlobalTab", "IAdvancedControlAPIService, IEntitySignalService", "none"},
        {"IEvacuationTab", "EvacuationTab", "IMonitorAPIService", "int"},
        {"ICertificateListTab", "CertificateListTab", "IUsersAPIService, IFilterCacheClientService, ITaskRegistry, IFileDialogHandler, IEntitySignalService", "none"},
        {"IUserCertificatesTab", "UserCertificatesTab", "IUsersAPIService, IFilterCacheClientService, ITaskRegistry, IEntitySignalService", "none"},
        {"IManageCertificateTypesTab", "ManageCertificateTypesTab", "IUsersAPIService", "SavedComponent"},
        {"IGuestTypesTab", "GuestTypesTab", "IUsersAPIService, IEntitySignalService", "SavedComponent"},
        {"ITemporaryCardTab", "TemporaryCardPage", "ISettingsService, IMonitorAPIService, IEntitySignalService", "SavedComponent"},
        {"IPatrolRoutesTab", "PatrolRoutesTab", "IAdvancedControlAPIService, IEntitySignalService", "none"},
        {"IPatrolLogTab", "PatrolLogTab", "IAdvancedControlAPIService, IEntitySignalService", "SavedComponent"},
        {"IReportContainerTab", "ReportContainerTab", "IAttendanceAPIService", "ReportTypes, std::shared_ptr<EntityManager>"},
        {"IWorktimeWebGeneralSettingsTab", "WorktimeWebGeneralSettingsTab", "none", "std::shared_ptr<EntityManager>"},
        {"IWorktimeWebResponsibleSettingsTab", "WorktimeWebResponsibleSettingsTab", "none", "std::shared_ptr<EntityManager>"},
        {"IInterlockControllersTab", "InterlockControllersTab", "IAdvancedControlAPIService, IEntitySignalService", "none"},
        {"IAntiPassbackControllersTab", "AntiPassbackControllersTab", "IAdvancedControlAPIService, IEntitySignalService", "none"},
        {"IHeadcountControllersTab", "HeadcountControllersTab", "IAdvancedControlAPIService, IEntitySignalService", "none"},
        {"IMasterlockControllersTab", "MasterlockControllersTab", "IAdvancedControlAPIService, IEntitySignalService", "none"},
        {"IWorkShiftTab", "WorkShiftTab", "IAttendanceAPIService, ITaskRegistry, IFileDialogHandler", "bool"},
    };
    return rows;
}
// The menu registration that the page creators serve: main menus in display order, each with
// its pages in menu order; the page outside every menu; the pages limited to the manager
// company; the three access-level labels every menu page receives. The menu registry's own
// tests check their tables against these rows.
const std::vector<MenuSpec>& menuTable()
{
    static const std::vector<MenuSpec> menus = {
        {"MonitorMenu", {"IDashboardPage", "IMonitoringPage", "IDoorsAndMapsPage", "IEventListPage", "IPersonLocationPage",
                         "ISurveillancePage", "IPublishCardsPage", "IVehicleActivityPage"}},
        {"SettingsMenu", {"ISettingsPage", "IControllersPage", "IDisasterRecoveryPage", "ICamerasPage",
                          "IParkingManagementPage", "IOperatorsPage", "IDatabasePage", "IDataHandlingPage", "ICompaniesPage"}},
        {"UsersMenu", {"IUsersAndDepartmentsPage", "ICertificatesPage", "IGuestSettingsPage", "ICardListPage",
                       "IVenueAdmissionSettingsPage"}},
        {"AccessControlMenu", {"IAccessGroupsPage", "IAccessZonesPage", "ITimeProfilePage", "IAccessPrivilegesPage",
                               "IAccessMapPage", "IDoorProfilePage", "IInterlockPage"}},
        {"AdvancedControlMenu", {"IAntiPassbackPage", "IMasterlockPage", "IHeadcountPage", "IMultiCardPage", "IBagcheckPage",
                                 "IPatrolPage"}},
        {"AttendanceMenu", {"ICalendarPage", "IActivityCodesPage", "IWorktimeProfilesPage", "IBasicReportsPage",
                            "IWorktimeTerminalPage", "IWebSettingsPage", "IEmailLogPage"}},
        {"AdditionalMenu", {"ISoftwareUpgradePage"}},
        {"UploadMenu", {"IUploadPage", "IUploadHistoryPage"}},
        {"HelpMenu", {"IHelpPage", "IAboutPage", "IEducationalVideosPage"}},
    };
    return menus;
}

const char* const pageOutsideMenus = "IEvacuationPage";

const std::set<std::string>& managerCompanyOnlyPages()
{
    static const std::set<std::string> pages = {"IControllersPage", "IDisasterRecoveryPage", "IDatabasePage",
                                                "ICompaniesPage", "IInterlockPage", "IAntiPassbackPage",
                                                "IMasterlockPage", "IHeadcountPage", "IMultiCardPage",
                                                "IBagcheckPage", "IPatrolPage", "IEvacuationPage"};
    return pages;
}

const std::vector<std::pair<int, const char*>>& accessLevelNames()
{
    static const std::vector<std::pair<int, const char*>> names = {
        {2, "Full access"}, {1, "Restricted access"}, {0, "No access"}};
    return names;
}


// One expected registration, in the form the registration log records.
struct ExpectedRow
{
    orvane::client::ScreenFamily family = orvane::client::ScreenFamily::Dialog;
    std::string interfaceName;
    std::string className;
    std::string tuple; // short form, see shortTypeText
    std::vector<std::string> serviceKeys;
    bool nullParent = false;
};

// The binding key under which a factory must ask for a service: client-core and task services
// plainly, every service of the server under its proxy binding.
std::string serviceKey(const std::string& name)
{
    static const std::set<std::string> clientCore = {"SessionServiceBundle", "IFileDialogHandler", "ITaskRegistry",
                                                     "IDockableWidgetManager", "ClientPluginLoader", "ISettingsCache",
                                                     "IFilterCacheClientService", "IStylesheetLoader", "IAlertsManager"};
    if (name == "sqnd::common::AsyncTaskService" || name == "AsyncTaskService")
        return "sqnd::common::AsyncTaskService";
    if (name == "orvane::common::AsyncTaskService")
        return name;
    if (clientCore.count(name))
        return "orvane::client::core::" + name;
    return "sauce::Named<orvane::common::" + name + ",orvane::common::svctag::ServiceProxy>";
}

std::vector<ExpectedRow> expectedRows()
{
    using orvane::client::ScreenFamily;
    std::vector<ExpectedRow> rows;
    for (const DialogRowSpec& spec : dialogTable()) {
        ExpectedRow row;
        row.family = ScreenFamily::Dialog;
        row.interfaceName = std::string("orvane::common::") + spec.interfaceName;
        const std::string cls = spec.className;
        row.className = "orvane::client::" + cls;
        row.tuple = specTuple(spec.tuple);
        if (row.interfaceName == "orvane::common::IEditActivityDialog")
            row.tuple = std::regex_replace(row.tuple, std::regex("optional<"), "std_optional<");
        for (const std::string& service : splitList(spec.services))
            row.serviceKeys.push_back(serviceKey(service));
        row.nullParent = std::string(spec.note).find("parent") != std::string::npos;
        rows.push_back(row);
    }
    for (const PageRowSpec& spec : pageTable()) {
        ExpectedRow row;
        row.family = ScreenFamily::Page;
        row.interfaceName = std::string("orvane::common::") + spec.interfaceName;
        row.className = std::string("orvane::client::") + spec.className;
        row.tuple = "QVariantMap";
        for (const std::string& service : splitList(spec.services))
            row.serviceKeys.push_back(serviceKey(service));
        rows.push_back(row);
    }
    for (const TabRowSpec& spec : tabTable()) {
        ExpectedRow row;
        row.family = ScreenFamily::Tab;
        row.interfaceName = std::string("orvane::common::") + spec.interfaceName;
        row.className = std::string("orvane::client::") + spec.className;
        row.tuple = specTuple(spec.tuple);
        for (const std::string& service : splitList(spec.services))
            row.serviceKeys.push_back(serviceKey(service));
        rows.push_back(row);
    }
    return rows;
}

// What differs between a registered row and its table row; empty when they agree.
std::vector<std::string> mismatches(const orvane::client::FactoryRow& actual, const ExpectedRow& expected)
{
    std::vector<std::string> found;
    if (actual.className != expected.className)
        found.push_back("class " + actual.className + ", table " + expected.className);
    if (shortTypeText(actual.tupleName) != expected.tuple)
        found.push_back("tuple " + shortTypeText(actual.tupleName) + ", table " + expected.tuple);
    if (actual.serviceKeys != expected.serviceKeys) {
        std::string text = "services";
        for (const std::string& key : actual.serviceKeys)
            text += " " + key;
        text += ", table";
        for (const std::string& key : expected.serviceKeys)
            text += " " + key;
        found.push_back(text);
    }
    if (actual.nullParent != expected.nullParent)
        found.push_back("null parent differs");
    return found;
}

const char* familyName(orvane::client::ScreenFamily family)
{
    switch (family) {
    case orvane::client::ScreenFamily::Dialog:
        return "dialog";
    case orvane::client::ScreenFamily::Page:
        return "page";
    case orvane::client::ScreenFamily::Tab:
        return "tab";
    case orvane::client::ScreenFamily::DockableWidget:
        return "dockable widget";
    }
    return "?";
}

TEST(FactoryTableTest, TablesHoldEveryScreenOnce)
{
    EXPECT_EQ(114u, dialogTable().size());
    EXPECT_EQ(50u, pageTable().size());
    EXPECT_EQ(56u, tabTable().size());
    std::set<std::string> keys;
    for (const ExpectedRow& row : expectedRows())
        EXPECT_TRUE(keys.insert(row.interfaceName).second) << row.interfaceName;

    int emptyTuples = 0;
    int withoutServices = 0;
    for (const DialogRowSpec& spec : dialogTable()) {
        emptyTuples += std::string(spec.tuple) == "empty";
        withoutServices += splitList(spec.services).empty();
    }
    EXPECT_EQ(41, emptyTuples);
    EXPECT_EQ(24, withoutServices);
}

TEST(FactoryTableTest, EveryMenuPageHasACreatorAndOnlyMenuPagesHaveOne)
{
    std::set<std::string> inMenus = {pageOutsideMenus};
    for (const MenuSpec& menu : menuTable())
        for (const char* page : menu.pages)
            EXPECT_TRUE(inMenus.insert(page).second) << page;
    EXPECT_EQ(9u, menuTable().size());
    EXPECT_EQ(49u, inMenus.size());
    for (const PageRowSpec& page : pageTable())
        EXPECT_EQ(page.creator, inMenus.count(page.interfaceName) == 1) << page.interfaceName;
    for (const std::string& page : managerCompanyOnlyPages())
        EXPECT_EQ(1u, inMenus.count(page)) << page;
    EXPECT_EQ(3u, accessLevelNames().size());
}

TEST(FactoryTableTest, ACheckedRowMustMatchItsTableRow)
{
    orvane::client::FactoryRow row;
    row.family = orvane::client::ScreenFamily::Dialog;
    row.interfaceName = "orvane::common::ICardHistoryDialog";
    row.className = "orvane::client::CardHistoryDialog";
    row.tupleName = "std::tuple<orvane::db::EntityType,int>";
    row.serviceKeys = {"sauce::Named<orvane::common::IUsersAPIService,orvane::common::svctag::ServiceProxy>"};
    const std::vector<ExpectedRow> expected = expectedRows();
    auto tableRow = std::find_if(expected.begin(), expected.end(),
                                 [&](const ExpectedRow& e) { return e.interfaceName == row.interfaceName; });
    ASSERT_NE(expected.end(), tableRow);
    EXPECT_TRUE(mismatches(row, *tableRow).empty());

    orvane::client::FactoryRow plainRemote = row;
    plainRemote.serviceKeys = {"orvane::common::IUsersAPIService"};
    EXPECT_EQ(1u, mismatches(plainRemote, *tableRow).size());
    orvane::client::FactoryRow swapped = row;
    swapped.tupleName = "std::tuple<int,orvane::db::EntityType>";
    EXPECT_EQ(1u, mismatches(swapped, *tableRow).size());
}

TEST(FactoryTableTest, TypeNamesOfRealTuplesReadLikeTheTables)
{
    using sauce::detail::TypeName;
    EXPECT_EQ(specTuple("QVariantMap, QWidget*"), shortTypeText(TypeName::of<std::tuple<QMap<QString, QVariant>, QWidget*>>()));
    EXPECT_EQ(specTuple("empty"), shortTypeText(TypeName::of<std::tuple<>>()));
    EXPECT_EQ(specTuple("optional<int>, QList<int>"),
              shortTypeText(TypeName::of<std::tuple<std::experimental::optional<int>, QList<int>>>()));
    EXPECT_NE(specTuple("optional<int>"), shortTypeText(TypeName::of<std::tuple<std::optional<int>>>()));
    EXPECT_EQ(specTuple("shared_ptr<QObject>, bool"),
              shortTypeText(TypeName::of<std::tuple<std::shared_ptr<QObject>, bool>>()));
}

TEST(FactoryTableTest, RegisteredRowsFollowTheirTablesAndTheRestAreListedAsWaiting)
{
    orvane::client::FactoryRowLog::clear();
    orvane::client::registerDialogs();
    orvane::client::registerPageFactories();
    orvane::client::registerTabFactories();

    const std::vector<ExpectedRow> expected = expectedRows();
    std::map<std::string, size_t> position;
    for (size_t i = 0; i < expected.size(); ++i)
        position[expected[i].interfaceName] = i;

    std::set<std::string> registered;
    size_t lastPosition = 0;
    for (const orvane::client::FactoryRow& row : orvane::client::FactoryRowLog::rows()) {
        SCOPED_TRACE(row.interfaceName);
        auto found = position.find(row.interfaceName);
        ASSERT_NE(position.end(), found) << "not in the tables";
        const ExpectedRow& tableRow = expected[found->second];
        EXPECT_EQ(tableRow.family, row.family);
        for (const std::string& problem : mismatches(row, tableRow))
            ADD_FAILURE() << problem;
        EXPECT_GE(found->second, lastPosition) << "registered out of table order";
        lastPosition = found->second;
        EXPECT_TRUE(registered.insert(row.interfaceName).second) << "registered twice";
    }

    size_t waiting = 0;
    std::cout << "Factory rows waiting for their screen class:\n";
    for (const ExpectedRow& row : expected) {
        if (registered.count(row.interfaceName))
            continue;
        ++waiting;
        std::cout << "  " << familyName(row.family) << " " << row.interfaceName << " -> " << row.className << "\n";
    }
    std::cout << waiting << " of " << expected.size() << " rows waiting\n";
    EXPECT_EQ(expected.size(), registered.size() + waiting);
}

} // namespace shelltest
