#include "shell/menus/MenuRegistration.h"

#include "libs/core/MainMenuTags.h"
#include "libs/core/MenuRegistry.h"
#include "libs/core/ScreenInterfaces.h"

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

    mainMenu<MonitorMenu>(100, "Monitor");
    mainMenu<SettingsMenu>(200, "Settings");
    mainMenu<UsersMenu>(300, "Users");
    mainMenu<AccessControlMenu>(400, "Access control");
    mainMenu<AdvancedControlMenu>(500, "Advanced control");
    mainMenu<AttendanceMenu>(600, "Attendance");
    mainMenu<AdditionalMenu>(700, "Additional");
    mainMenu<UploadMenu>(800, "Upload");
    mainMenu<HelpMenu>(900, "Help");

    subMenu<MonitorMenu, IDashboardPage>("Dashboard", "01_monitor", 101);
    subMenu<MonitorMenu, IMonitoringPage>("Monitoring", "01_monitor", 102);
    subMenu<MonitorMenu, IDoorsAndMapsPage>("Doors and maps", "01_monitor", 103);
    subMenu<MonitorMenu, IEventListPage>("Event list", "01_monitor", 104);
    subMenu<MonitorMenu, IPersonLocationPage>("Person location", "01_monitor", 105);
    subMenu<MonitorMenu, ISurveillancePage>("Surveillance", "01_monitor", 106);
    subMenu<MonitorMenu, IPublishCardsPage>("Publish cards", "01_monitor", 107);
    // The one entry whose images do not follow the numbering; its second path is kept as it stands.
    subMenuWithIcons<MonitorMenu, IVehicleActivityPage>(
        "Vehicle activity", QStringLiteral(":/images/menu_icons/01_monitor/truck_activity.png"),
        QStringLiteral("://images/menu_icons/01_monitor/truck_activity_hover.png"), false);

    subMenu<SettingsMenu, ISettingsPage>("System settings", "02_settings", 201);
    subMenu<SettingsMenu, IControllersPage>("Controllers", "02_settings", 202, ManagerCompanyOnly);
    subMenu<SettingsMenu, IDisasterRecoveryPage>("Disaster recovery", "02_settings", 203, ManagerCompanyOnly);
    subMenu<SettingsMenu, ICamerasPage>("Cameras", "02_settings", 204);
    subMenu<SettingsMenu, IParkingManagementPage>("Parking management", "02_settings", 208);
    subMenu<SettingsMenu, IOperatorsPage>("Operators", "02_settings", 205);
    subMenu<SettingsMenu, IDatabasePage>("Database", "02_settings", 206, ManagerCompanyOnly);
    subMenu<SettingsMenu, IDataHandlingPage>("Data handling", "02_settings", 207);
    subMenu<SettingsMenu, ICompaniesPage>("Subsystems", "02_settings", 209, ManagerCompanyOnly);

    subMenu<UsersMenu, IUsersAndDepartmentsPage>("Users and departments", "03_users", 301);
    subMenu<UsersMenu, ICertificatesPage>("Certificates", "03_users", 305);
    subMenu<UsersMenu, IGuestSettingsPage>("Visitor settings", "03_users", 302);
    subMenu<UsersMenu, ICardListPage>("Card list", "03_users", 303);
    subMenu<UsersMenu, IVenueAdmissionSettingsPage>("Venue admission", "03_users", 304);

    subMenu<AccessControlMenu, IAccessGroupsPage>("Access groups", "04_access_control", 401);
    subMenu<AccessControlMenu, IAccessZonesPage>("Access zones", "04_access_control", 402);
    subMenu<AccessControlMenu, ITimeProfilePage>("Time profiles", "04_access_control", 403);
    subMenu<AccessControlMenu, IAccessPrivilegesPage>("Access privileges", "04_access_control", 404);
    subMenu<AccessControlMenu, IAccessMapPage>("Access map", "04_access_control", 405);
    subMenu<AccessControlMenu, IDoorProfilePage>("Door profiles", "04_access_control", 406);
    subMenu<AccessControlMenu, IInterlockPage>("Interlock", "04_access_control", 407, ManagerCompanyOnly);

    subMenu<AdvancedControlMenu, IAntiPassbackPage>("Anti-passback", "05_advanced_control", 501, ManagerCompanyOnly);
    subMenu<AdvancedControlMenu, IMasterlockPage>("Masterlock", "05_advanced_control", 502, ManagerCompanyOnly);
    subMenu<AdvancedControlMenu, IHeadcountPage>("Headcount limit", "05_advanced_control", 503, ManagerCompanyOnly);
    subMenu<AdvancedControlMenu, IMultiCardPage>("Multicard access", "05_advanced_control", 504, ManagerCompanyOnly);
    subMenu<AdvancedControlMenu, IBagcheckPage>("Random checking", "05_advanced_control", 505, ManagerCompanyOnly);
    subMenu<AdvancedControlMenu, IPatrolPage>("Patrol", "05_advanced_control", 506, ManagerCompanyOnly);

    subMenu<AttendanceMenu, ICalendarPage>("Calendar", "06_attendance", 601);
    subMenu<AttendanceMenu, IActivityCodesPage>("Activity codes", "06_attendance", 602);
    subMenu<AttendanceMenu, IWorktimeProfilesPage>("Worktime profiles", "06_attendance", 603);
    subMenu<AttendanceMenu, IBasicReportsPage>("Worktime reports", "06_attendance", 604);
    subMenu<AttendanceMenu, IWorktimeTerminalPage>("Worktime terminals", "06_attendance", 605);
    subMenu<AttendanceMenu, IWebSettingsPage>("Web settings", "06_attendance", 606);

    subMenu<AdditionalMenu, ISoftwareUpgradePage>("Software upgrade", "07_additional", 702);
    // Registered after the additional menu's page, it still ends the attendance list.
    subMenu<AttendanceMenu, IEmailLogPage>("E-mail log", "07_additional", 704);

    subMenu<UploadMenu, IUploadPage>("Upload", "08_upload", 801);
    subMenu<UploadMenu, IUploadHistoryPage>("Upload history", "08_upload", 802);

    subMenu<HelpMenu, IHelpPage>("Manual", "09_help", 901);
    subMenu<HelpMenu, IAboutPage>("About", "09_help", 902);
    subMenu<HelpMenu, IEducationalVideosPage>("Tutorials", "09_help", 903);

    MenuRegistry::registerSubMenu<IEvacuationPage>().outsideMenuStructure(QStringLiteral("Evacuation"));
}

} // namespace orvane::client
