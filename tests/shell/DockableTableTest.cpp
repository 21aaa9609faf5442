// The factory table of the dockable widgets: every registered row is checked against its row
// here (class, argument tuple, services with their bindings), the interfaces declared so far
// against their signal carriers, and the rows still waiting for their widget class are listed.
// That list only ever shrinks.

#include "shell/dockables/DockableRegistration.h"
#include "shell/factories/FactoryRowLog.h"

#include "libs/core/screens/ScreenInterfaces.h"
#include "libs/core/factory/ServiceKeys.h"
#include "libs/core/factory/UIFactory.h"
#include "libs/core/factory/normalizedTypeName.h"
#include "libs/injector/TypeName.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "tests/shell/ScreenTableText.h"

#include <gtest/gtest.h>

#include <experimental/optional>
#include <optional>
#include <algorithm>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace dockabletable {

struct DockableRowSpec
{
    const char* interfaceName;
    const char* className;
    const char* tuple;     // elements in order, "empty" for std::tuple<>
    const char* services;  // constructor order, "none" for no service
    const char* companion; // the interface's signal carrier
    bool clientCore;       // a class of the client core, built only through its factory
    bool defaultedParent;  // the constructor ends in a parent that the factory leaves null
    const char* requested; // how this system's screens open it: docked, window, both or neither
};

// Reports take A, E, R, F: the attendance service, the entity signals, the task registry and the
// file dialog handler.
#define ORVANE_REPORT_ROW(Name, services) \
    {"I" #Name, #Name, "shared_ptr<EntityManager>", services, "I" #Name "Meta", false, false, "window"}

// In registration order.
const std::vector<DockableRowSpec>& dockableTable()
{
    static const std::vector<DockableRowSpec> rows = {
        {"IUserDatasheet", "UserDatasheet", "QVariantMap, bool, QWidget*", "IUsersAPIService, IUploadFileService, IEntitySignalService", "IDockableWidgetBaseMeta", false, false, "window"},
        {"IDoorDatasheet", "DoorDatasheet", "QVariantMap, bool, QWidget*", "ISettingsAPIService, IMonitorAPIService, IEntitySignalService", "IDockableWidgetBaseMeta", false, false, "docked, window"},
        {"IControllerDatasheet", "ControllerDatasheet", "QVariantMap, QWidget*", "ISettingsAPIService, IEntitySignalService, IAlertsManager", "IControllerProfileDialogMeta", false, false, "window"},
        {"IAlertCameraViewer", "AlertCameraViewer", "QString, QString, QString, QString, QWidget*", "none", "IAlertCameraViewerMeta", true, false, "window"},
        {"IAccessMapWidget", "AccessMapWidget", "QWidget*, bool, SavedComponent, bool", "IEntitySignalService, IAccessControlAPIService, IAdditionalAPIService", "IAccessMapWidgetMeta", false, false, "docked, window"},
        {"IMapContainer", "MapContainer", "QWidget*, shared_ptr<Map>, int, int, bool", "IAlertsManager, IMonitorAPIService, IEntitySignalService", "IMapContainerMeta", false, false, "window"},
        {"IMonitoringWidget", "MonitoringWidget", "optional<IMonitoringWidget::ProfileParameters>, optional<IMonitoringWidget::IDParameters>, QWidget*, int, bool, QDateTime", "ISettingsService, AsyncTaskService, IMonitorAPIService, ITerminalAPIService, IAdditionalAPIService, IAlertsManager", "IMonitoringWidgetMeta", false, false, "docked, window"},
        {"IAlertViewer", "AlertViewer", "QWidget*", "IAlertsManager, IAuthContext, IMonitorAPIService, IAdditionalAPIService", "IAlertViewerMeta", true, false, "neither"},
        {"IObservationWidget", "ObservationWidget", "bool, shared_ptr<ObservationProfile>, SavedComponent, QWidget*", "IAuthContext, ISettingsService, IEntitySignalService, IMonitorAPIService, IAdditionalAPIService, ITaskRegistry, IPersonTrackingOpener, IFileDialogHandler", "IObservationWidgetMeta", false, false, "docked, window"},
        {"ISurveillanceWidget", "SurveillanceWidget", "int, bool, QWidget*", "IMonitorAPIService", "ISurveillanceWidgetMeta", false, false, "docked, window"},
        {"IEvacuationWidget", "EvacuationWidget", "int, bool, QWidget*", "IMonitorAPIService, IEntitySignalService, ITaskRegistry, IFileDialogHandler", "IEvacuationWidgetMeta", false, false, "docked, window"},
        {"ILPRWidget", "LPRTabWidget", "QVariantMap, QWidget*", "ISettingsAPIService, IEntitySignalService", "ILPRWidgetMeta", false, false, "docked"},
        {"ICameraDockWidget", "CameraDockWidget", "shared_ptr<Camera>, QWidget*", "none", "ICameraDockWidgetMeta", true, false, "window"},
        {"IPersonTrackingWidget", "PersonTrackingWidget", "QVariantMap, QWidget*", "IMonitorAPIService, IEntitySignalService, IPersonTrackingOpener", "IDockableWidgetBaseMeta", false, false, "neither"},
        {"ISnapshotViewerWidget", "SnapshotViewerWidget", "QVariantMap, QWidget*", "IMonitorAPIService, IFileDialogHandler", "IDockableWidgetBaseMeta", false, false, "window"},
        ORVANE_REPORT_ROW(UserDailyActivitiesReportWidget, "IAttendanceAPIService, IEntitySignalService, AsyncTaskService"),
        ORVANE_REPORT_ROW(MultipleUsersDailyActivitiesReportWidget, "IAttendanceAPIService, IEntitySignalService"),
        ORVANE_REPORT_ROW(UserMonthlyActivitiesReportWidget, "IAttendanceAPIService, IEntitySignalService"),
        ORVANE_REPORT_ROW(MultipleUsersSummaryReportWidget, "IAttendanceAPIService, IEntitySignalService, ITaskRegistry, IFileDialogHandler"),
        ORVANE_REPORT_ROW(BalanceReportWidget, "IAttendanceAPIService, IEntitySignalService, ITaskRegistry, IFileDialogHandler"),
        ORVANE_REPORT_ROW(UserCalendarReport, "IAttendanceAPIService, IEntitySignalService"),
        ORVANE_REPORT_ROW(UserMonthlyDetailsReportWidget, "IAttendanceAPIService, IEntitySignalService, ITaskRegistry, IFileDialogHandler"),
        ORVANE_REPORT_ROW(MultipleUserDetailsReportWidget, "IAttendanceAPIService, IEntitySignalService, ITaskRegistry, IFileDialogHandler"),
        ORVANE_REPORT_ROW(AttendanceReportWidget, "IAttendanceAPIService, IEntitySignalService, ITaskRegistry, IFileDialogHandler, AbstractAttendanceReportModelFactory"),
        ORVANE_REPORT_ROW(DayOffReportWidget, "IAttendanceAPIService, IEntitySignalService, ITaskRegistry, IFileDialogHandler"),
        ORVANE_REPORT_ROW(MultipleUsersMonthlyActivities, "IAttendanceAPIService, IEntitySignalService"),
        {"IAssignmentPlannerWidget", "AssignmentPlannerWidget", "empty", "IHRAPIService, IFilterCacheClientService, IEntitySignalService", "IAssignmentPlannerWidgetMeta", false, true, "docked, window"},
        {"IWorktimeLogWidget", "WorktimeLogWidget", "QList<int>, QDate, QDate", "IAttendanceAPIService", "IWorktimeLogWidgetMeta", false, false, "docked, window"},
        {"IUserModificationsWidget", "UserModificationsWidget", "shared_ptr<EntityManager>, shared_ptr<WorktimeProfile>", "none", "IUserModificationsWidgetMeta", false, false, "docked, window"},
        {"IVenueTicketsWidget", "VenueTicketsWidget", "QVariantMap", "IUsersAPIService", "IVenueTicketsWidgetMeta", false, true, "window"},
    };
    return rows;
}

#undef ORVANE_REPORT_ROW

// The interfaces declared so far, with the carrier each declares; the monitoring widget and the
// reports come with their screens.
template <typename... I>
std::vector<std::pair<std::string, std::string>> declaredCarriers()
{
    static_assert((std::is_base_of_v<orvane::common::IDockableWidgetBase, I> && ...));
    return {{orvane::client::core::typeName<I>(), orvane::client::core::typeName<typename I::Meta>()}...};
}

std::vector<std::pair<std::string, std::string>> declaredDockableInterfaces()
{
    using namespace orvane::common;
    return declaredCarriers<IUserDatasheet, IDoorDatasheet, IControllerDatasheet, IAlertCameraViewer, IAccessMapWidget,
                            IMapContainer, IAlertViewer, IObservationWidget, ISurveillanceWidget, IEvacuationWidget,
                            ILPRWidget, ICameraDockWidget, IPersonTrackingWidget, ISnapshotViewerWidget,
                            IAssignmentPlannerWidget, IWorktimeLogWidget, IUserModificationsWidget,
                            IVenueTicketsWidget>();
}

// The binding key of a service (S1): services of the server under their proxy binding; the
// client-core services, the task service and the report-model factory plainly.
std::string dockableServiceKey(const std::string& name)
{
    static const std::set<std::string> clientCore = {"IAlertsManager", "IAuthContext", "IFileDialogHandler",
                                                     "IFilterCacheClientService", "IPersonTrackingOpener",
                                                     "ITaskRegistry"};
    if (name == "AsyncTaskService")
        return "sqnd::common::AsyncTaskService";
    if (name == "AbstractAttendanceReportModelFactory")
        return "orvane::common::" + name;
    if (clientCore.count(name))
        return "orvane::client::core::" + name;
    return "sauce::Named<orvane::common::" + name + ",orvane::common::svctag::ServiceProxy>";
}

// What differs between a registered row and its table row; empty when they agree.
std::vector<std::string> dockableMismatches(const orvane::client::FactoryRow& actual, const DockableRowSpec& spec)
{
    std::vector<std::string> found;
    if (actual.family != orvane::client::ScreenFamily::DockableWidget)
        found.push_back("not registered as a dockable widget");
    const std::string className = std::string("orvane::client::") + spec.className;
    if (actual.className != className)
        found.push_back("class " + actual.className + ", table " + className);
    const std::string tuple = screentabletext::specTuple(spec.tuple);
    if (screentabletext::shortTypeText(actual.tupleName) != tuple)
        found.push_back("tuple " + screentabletext::shortTypeText(actual.tupleName) + ", table " + tuple);
    std::vector<std::string> keys;
    for (const std::string& service : screentabletext::splitList(spec.services))
        keys.push_back(dockableServiceKey(service));
    if (actual.serviceKeys != keys) {
        std::string text = "services";
        for (const std::string& key : actual.serviceKeys)
            text += " " + key;
        text += ", table";
        for (const std::string& key : keys)
            text += " " + key;
        found.push_back(text);
    }
    if (actual.nullParent)
        found.push_back("a dockable factory passes no parent of its own");
    return found;
}

TEST(DockableTableTest, TableHoldsThirtyInterfacesOfTheDescribedShapes)
{
    const std::vector<DockableRowSpec>& rows = dockableTable();
    ASSERT_EQ(30u, rows.size());
    std::set<std::string> interfaces;
    int withEntitySignals = 0;
    std::vector<std::string> defaultedParents;
    int clientCoreClasses = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DockableRowSpec& row = rows[i];
        SCOPED_TRACE(row.interfaceName);
        EXPECT_TRUE(interfaces.insert(row.interfaceName).second);
        const std::vector<std::string> elements = screentabletext::splitList(row.tuple);
        // The first fifteen carry their parent in the tuple, the others none.
        EXPECT_EQ(i < 15, std::count(elements.begin(), elements.end(), "QWidget*") == 1);
        if (i >= 15 && i < 26) {
            EXPECT_EQ(std::vector<std::string>{"shared_ptr<EntityManager>"}, elements);
        }
        const std::vector<std::string> services = screentabletext::splitList(row.services);
        withEntitySignals += std::count(services.begin(), services.end(), "IEntitySignalService") == 1;
        if (row.defaultedParent)
            defaultedParents.push_back(row.interfaceName);
        clientCoreClasses += row.clientCore;
    }
    EXPECT_TRUE(screentabletext::splitList(rows[26].tuple).empty());
    EXPECT_EQ(21, withEntitySignals);
    EXPECT_EQ((std::vector<std::string>{"IAssignmentPlannerWidget", "IVenueTicketsWidget"}), defaultedParents);
    EXPECT_EQ(3, clientCoreClasses);
}

TEST(DockableTableTest, DeclaredInterfacesCarryTheCompanionsOfTheTable)
{
    std::map<std::string, std::string> companions;
    for (const DockableRowSpec& row : dockableTable())
        companions[std::string("orvane::common::") + row.interfaceName] =
            std::string("orvane::common::details::") + row.companion;
    const auto declared = declaredDockableInterfaces();
    EXPECT_EQ(18u, declared.size());
    for (const auto& [interfaceName, carrier] : declared) {
        SCOPED_TRACE(interfaceName);
        ASSERT_EQ(1u, companions.count(interfaceName)) << "not in the table";
        EXPECT_EQ(companions[interfaceName], carrier);
    }
}

TEST(DockableTableTest, ACheckedRowMustMatchItsTableRow)
{
    using orvane::client::FactoryRow;
    using orvane::client::RemoteService;
    const DockableRowSpec& doorRow = dockableTable()[1];
    FactoryRow row = FactoryRow::of<orvane::common::IDoorDatasheet, QWidget, std::tuple<QMap<QString, QVariant>, bool, QWidget*>,
                                    RemoteService<orvane::common::ISettingsAPIService>,
                                    RemoteService<orvane::common::IMonitorAPIService>>(
        orvane::client::ScreenFamily::DockableWidget, false);
    row.className = "orvane::client::DoorDatasheet";
    row.serviceKeys.push_back("sauce::Named<orvane::common::IEntitySignalService,orvane::common::svctag::ServiceProxy>");
    EXPECT_TRUE(dockableMismatches(row, doorRow).empty());

    FactoryRow swapped = row;
    swapped.tupleName = sauce::detail::TypeName::of<std::tuple<bool, QMap<QString, QVariant>, QWidget*>>();
    EXPECT_EQ(1u, dockableMismatches(swapped, doorRow).size());
    FactoryRow plain = row;
    plain.serviceKeys[1] = sauce::detail::TypeName::of<orvane::common::IMonitorAPIService>();
    EXPECT_EQ(1u, dockableMismatches(plain, doorRow).size());
    FactoryRow dialog = row;
    dialog.family = orvane::client::ScreenFamily::Dialog;
    EXPECT_EQ(1u, dockableMismatches(dialog, doorRow).size());

    // The monitoring widget's optionals are the experimental ones; the standard one reads apart.
    EXPECT_EQ(screentabletext::specTuple("optional<int>, QWidget*, QDateTime"),
              screentabletext::shortTypeText(sauce::detail::TypeName::of<std::tuple<std::experimental::optional<int>, QWidget*, QDateTime>>()));
    EXPECT_NE(screentabletext::specTuple("optional<int>"),
              screentabletext::shortTypeText(sauce::detail::TypeName::of<std::tuple<std::optional<int>>>()));
    EXPECT_EQ(screentabletext::specTuple("empty"), screentabletext::shortTypeText(sauce::detail::TypeName::of<std::tuple<>>()));
}

TEST(DockableTableTest, RegisteredRowsFollowTheTableAndTheRestAreListedAsWaiting)
{
    using orvane::client::UIFactory;
    // A binding of another key survives the registration.
    struct ForeignKey
    {
    };
    UIFactory::dockableWidgetBindings[std::type_index(typeid(ForeignKey))] =
        [](sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>*, const sqnd::any&)
        -> orvane::common::IDockableWidgetBase* { return nullptr; };
    const size_t before = UIFactory::dockableWidgetBindings.size();

    orvane::client::FactoryRowLog::clear();
    orvane::client::registerDockableWidgets();

    const std::vector<DockableRowSpec>& table = dockableTable();
    std::map<std::string, size_t> position;
    for (size_t i = 0; i < table.size(); ++i)
        position[std::string("orvane::common::") + table[i].interfaceName] = i;

    std::set<std::string> registered;
    size_t lastPosition = 0;
    for (const orvane::client::FactoryRow& row : orvane::client::FactoryRowLog::rows()) {
        SCOPED_TRACE(row.interfaceName);
        auto found = position.find(row.interfaceName);
        ASSERT_NE(position.end(), found) << "not in the dockable table";
        for (const std::string& problem : dockableMismatches(row, table[found->second]))
            ADD_FAILURE() << problem;
        EXPECT_GE(found->second, lastPosition) << "registered out of table order";
        lastPosition = found->second;
        EXPECT_TRUE(registered.insert(row.interfaceName).second) << "registered twice";
        EXPECT_EQ(1u, UIFactory::dockableWidgetBindings.count(row.interfaceType)) << "logged but not bound";
    }
    EXPECT_EQ(1u, UIFactory::dockableWidgetBindings.count(std::type_index(typeid(ForeignKey))));
    EXPECT_LE(before, UIFactory::dockableWidgetBindings.size());

    size_t waiting = 0;
    std::cout << "Dockable widget rows waiting for their widget class:\n";
    for (const DockableRowSpec& row : table) {
        if (registered.count(std::string("orvane::common::") + row.interfaceName))
            continue;
        ++waiting;
        std::cout << "  " << row.interfaceName << " -> " << row.className << (row.clientCore ? " (client core)" : "")
                  << " [" << row.requested << "]\n";
    }
    std::cout << waiting << " of " << table.size() << " rows waiting\n";
    EXPECT_EQ(table.size(), registered.size() + waiting);

    UIFactory::dockableWidgetBindings.erase(std::type_index(typeid(ForeignKey)));
    orvane::client::FactoryRowLog::clear();
}

} // namespace dockabletable
