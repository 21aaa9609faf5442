#include "shell/menus/MenuRegistration.h"

#include "libs/core/menus/MainMenuTags.h"
#include "libs/core/menus/MenuRegistry.h"
#include "libs/core/screens/ScreenInterfaces.h"

#include <QString>

// The placeholder images behind the menu icon paths live in this library's resources.
static void initMenuIconResources()
{
    Q_INIT_RESOURCE(MenuIcons);
}

namespace orvane::client {

namespace menuregistration {

using core::MenuRegistry;

const QString IconRoot = QStringLiteral(":/images/menu_icons/");

template <typename M>
void mainMenu(int number, const char* title)
{
    const QString base = IconRoot + QString::number(number);
    MenuRegistry::registerMainMenu<M>()
        .title(QString::fromUtf8(title))
        .icons(base + QStringLiteral("_w.png"), base + QStringLiteral("_d.png"))
        .add();
}

template <typename M, typename P>
void subMenuWithIcons(const char* title, const QString& icon, const QString& highlightIcon, bool managerCompanyOnly)
{
    MenuRegistry::registerSubMenu<P>()
        .template inMainMenu<M>()
        .title(QString::fromUtf8(title))
        .icons(icon, highlightIcon)
        .accessLevelNames(QStringLiteral("Full access"), QStringLiteral("Restricted access"), QStringLiteral("No access"))
        .managerCompanyOnly(managerCompanyOnly)
        .add();
}

template <typename M, typename P>
void subMenu(const char* title, const char* folder, int number, bool managerCompanyOnly = false)
{
    const QString base = IconRoot + QString::fromUtf8(folder) + QLatin1Char('/') + QString::number(number);
    subMenuWithIcons<M, P>(title, base + QStringLiteral(".png"), base + QStringLiteral("_s.png"), managerCompanyOnly);
}

constexpr bool ManagerCompanyOnly = true;

} // namespace menuregistration

void registerMenus()
{
    using namespace menuregistration;
    using namespace core;
    using namespace common;

    initMenuIconResources();

    mainMenu<MonitorMenu>(100, QT_TRANSLATE_NOOP("MenuRegistry", "Monitor"));
    mainMenu<SettingsMenu>(200, QT_TRANSLATE_NOOP("MenuRegistry", "Settings"));
    mainMenu<UsersMenu>(300, QT_TRANSLATE_NOOP("MenuRegistry", "Users"));
    mainMenu<AccessControlMenu>(400, QT_TRANSLATE_NOOP("MenuRegistry", "Access control"));
    mainMenu<AdvancedControlMenu>(500, QT_TRANSLATE_NOOP("MenuRegistry", "Advanced control"));
    mainMenu<AttendanceMenu>(600, QT_TRANSLATE_NOOP("MenuRegistry", "Attendance"));
    mainMenu<AdditionalMenu>(700, QT_TRANSLATE_NOOP("MenuRegistry", "Additional"));
    mainMenu<UploadMenu>(800, QT_TRANSLATE_NOOP("MenuRegistry", "Upload"));
    mainMenu<HelpMenu>(900, QT_TRANSLATE_NOOP("MenuRegistry", "Help"));

    subMenu<MonitorMenu, IDashboardPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Dashboard"), "01_monitor", 101);
    subMenu<MonitorMenu, IMonitoringPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Monitoring"), "01_monitor", 102);
    subMenu<MonitorMenu, IDoorsAndMapsPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Doors and maps"), "01_monitor", 103);
    subMenu<MonitorMenu, IEventListPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Event list"), "01_monitor", 104);
    subMenu<MonitorMenu, IPersonLocationPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Person location"), "01_monitor", 105);
    subMenu<MonitorMenu, ISurveillancePage>(QT_TRANSLATE_NOOP("MenuRegistry", "Surveillance"), "01_monitor", 106);
    subMenu<MonitorMenu, IPublishCardsPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Publish cards"), "01_monitor", 107);
    // The one entry whose images do not follow the numbering; its second path is kept as it stands.
    subMenuWithIcons<MonitorMenu, IVehicleActivityPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Vehicle activity"),
        QStringLiteral(":/images/menu_icons/01_monitor/truck_activity.png"),
        QStringLiteral("://images/menu_icons/01_monitor/truck_activity_hover.png"), false);

    subMenu<SettingsMenu, ISettingsPage>(QT_TRANSLATE_NOOP("MenuRegistry", "System settings"), "02_settings", 201);
    subMenu<SettingsMenu, IControllersPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Controllers"), "02_settings", 202, ManagerCompanyOnly);
    subMenu<SettingsMenu, IDisasterRecoveryPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Disaster recovery"), "02_settings", 203, ManagerCompanyOnly);
    subMenu<SettingsMenu, ICamerasPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Cameras"), "02_settings", 204);
    subMenu<SettingsMenu, IParkingManagementPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Parking management"), "02_settings", 208);
    subMenu<SettingsMenu, IOperatorsPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Operators"), "02_settings", 205);
    subMenu<SettingsMenu, IDatabasePage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Database"), "02_settings", 206, ManagerCompanyOnly);
    subMenu<SettingsMenu, IDataHandlingPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Data handling"), "02_settings", 207);
    subMenu<SettingsMenu, ICompaniesPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Subsystems"), "02_settings", 209, ManagerCompanyOnly);

    subMenu<UsersMenu, IUsersAndDepartmentsPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Users and departments"), "03_users", 301);
    subMenu<UsersMenu, ICertificatesPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Certificates"), "03_users", 305);
    subMenu<UsersMenu, IGuestSettingsPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Visitor settings"), "03_users", 302);
    subMenu<UsersMenu, ICardListPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Card list"), "03_users", 303);
    subMenu<UsersMenu, IVenueAdmissionSettingsPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Venue admission"), "03_users", 304);

    subMenu<AccessControlMenu, IAccessGroupsPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Access groups"), "04_access_control", 401);
    subMenu<AccessControlMenu, IAccessZonesPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Access zones"), "04_access_control", 402);
    subMenu<AccessControlMenu, ITimeProfilePage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Time profiles"), "04_access_control", 403);
    subMenu<AccessControlMenu, IAccessPrivilegesPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Access privileges"), "04_access_control", 404);
    subMenu<AccessControlMenu, IAccessMapPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Access map"), "04_access_control", 405);
    subMenu<AccessControlMenu, IDoorProfilePage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Door profiles"), "04_access_control", 406);
    subMenu<AccessControlMenu, IInterlockPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Interlock"), "04_access_control", 407, ManagerCompanyOnly);

    subMenu<AdvancedControlMenu, IAntiPassbackPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Anti-passback"), "05_advanced_control", 501, ManagerCompanyOnly);
    subMenu<AdvancedControlMenu, IMasterlockPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Masterlock"), "05_advanced_control", 502, ManagerCompanyOnly);
    subMenu<AdvancedControlMenu, IHeadcountPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Headcount limit"), "05_advanced_control", 503, ManagerCompanyOnly);
    subMenu<AdvancedControlMenu, IMultiCardPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Multicard access"), "05_advanced_control", 504, ManagerCompanyOnly);
    subMenu<AdvancedControlMenu, IBagcheckPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Random checking"), "05_advanced_control", 505, ManagerCompanyOnly);
    subMenu<AdvancedControlMenu, IPatrolPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Patrol"), "05_advanced_control", 506, ManagerCompanyOnly);

    subMenu<AttendanceMenu, ICalendarPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Calendar"), "06_attendance", 601);
    subMenu<AttendanceMenu, IActivityCodesPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Activity codes"), "06_attendance", 602);
    subMenu<AttendanceMenu, IWorktimeProfilesPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Worktime profiles"), "06_attendance", 603);
    subMenu<AttendanceMenu, IBasicReportsPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Worktime reports"), "06_attendance", 604);
    subMenu<AttendanceMenu, IWorktimeTerminalPage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Worktime terminals"), "06_attendance", 605);
    subMenu<AttendanceMenu, IWebSettingsPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Web settings"), "06_attendance", 606);

    subMenu<AdditionalMenu, ISoftwareUpgradePage>(
        QT_TRANSLATE_NOOP("MenuRegistry", "Software upgrade"), "07_additional", 702);
    // Registered after the additional menu's page, it still ends the attendance list.
    subMenu<AttendanceMenu, IEmailLogPage>(QT_TRANSLATE_NOOP("MenuRegistry", "E-mail log"), "07_additional", 704);

    subMenu<UploadMenu, IUploadPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Upload"), "08_upload", 801);
    subMenu<UploadMenu, IUploadHistoryPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Upload history"), "08_upload", 802);

    subMenu<HelpMenu, IHelpPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Manual"), "09_help", 901);
    subMenu<HelpMenu, IAboutPage>(QT_TRANSLATE_NOOP("MenuRegistry", "About"), "09_help", 902);
    subMenu<HelpMenu, IEducationalVideosPage>(QT_TRANSLATE_NOOP("MenuRegistry", "Tutorials"), "09_help", 903);

    MenuRegistry::registerSubMenu<IEvacuationPage>().outsideMenuStructure(
        QLatin1String(QT_TRANSLATE_NOOP("MenuRegistry", "Evacuation")));
}

} // namespace orvane::client
