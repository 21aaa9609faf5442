// The menu registration against the menu rows of the factory tables and the texts and images
// of every entry.

#include "shell/menus/MenuRegistration.h"

#include "libs/core/menus/MainMenuTags.h"
#include "libs/core/menus/MenuRegistry.h"
#include "libs/core/screens/ScreenInterfaces.h"
#include "tests/shell/MenuTableRows.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace orvane::client::core {

class MenuRegistryTestAccess
{
public:
    static void clear()
    {
        MenuRegistry::mainMenus.clear();
        MenuRegistry::mainMenuOrder.clear();
        MenuRegistry::subMenuStructure.clear();
        MenuRegistry::subMenus.clear();
        MenuRegistry::subMenuCreators.clear();
        MenuRegistry::indexMappings.clear();
        MenuRegistry::subMenusOutsideMenuStructure.clear();
    }
    static size_t indexCount() { return MenuRegistry::indexMappings.size(); }
    static size_t creatorCount() { return MenuRegistry::subMenuCreators.size(); }
    static size_t subMenuCount() { return MenuRegistry::subMenus.size(); }
};

} // namespace orvane::client::core

namespace shelltest {

using orvane::client::core::MenuRegistry;
using orvane::client::core::MenuRegistryTestAccess;
using orvane::client::core::normalizedTypeName;

struct MainMenuTextRow
{
    const char* menuName;
    const char* title;
    int iconNumber;
};

// Title and icon of every menu page; the icon pair is ":/images/menu_icons/<icon>.png" and "_s.png".
struct EntryTextRow
{
    const char* pageName;
    const char* title;
    const char* icon;
};

const std::vector<MainMenuTextRow> mainMenuTexts = {
    {"MonitorMenu", "Monitor", 100},          {"SettingsMenu", "Settings", 200},
    {"UsersMenu", "Users", 300},              {"AccessControlMenu", "Access control", 400},
    {"AdvancedControlMenu", "Advanced control", 500}, {"AttendanceMenu", "Attendance", 600},
    {"AdditionalMenu", "Additional", 700},    {"UploadMenu", "Upload", 800},
    {"HelpMenu", "Help", 900},
};

const std::vector<EntryTextRow> entryTexts = {
    {"IDashboardPage", "Dashboard", "01_monitor/101"},
    {"IMonitoringPage", "Monitoring", "01_monitor/102"},
    {"IDoorsAndMapsPage", "Doors and maps", "01_monitor/103"},
    {"IEventListPage", "Event list", "01_monitor/104"},
    {"IPersonLocationPage", "Person location", "01_monitor/105"},
    {"ISurveillancePage", "Surveillance", "01_monitor/106"},
    {"IPublishCardsPage", "Publish cards", "01_monitor/107"},
    {"IVehicleActivityPage", "Vehicle activity", nullptr},
    {"ISettingsPage", "System settings", "02_settings/201"},
    {"IControllersPage", "Controllers", "02_settings/202"},
    {"IDisasterRecoveryPage", "Disaster recovery", "02_settings/203"},
    {"ICamerasPage", "Cameras", "02_settings/204"},
    {"IParkingManagementPage", "Parking management", "02_settings/208"},
    {"IOperatorsPage", "Operators", "02_settings/205"},
    {"IDatabasePage", "Database", "02_settings/206"},
    {"IDataHandlingPage", "Data handling", "02_settings/207"},
    {"ICompaniesPage", "Subsystems", "02_settings/209"},
    {"IUsersAndDepartmentsPage", "Users and departments", "03_users/301"},
    {"ICertificatesPage", "Certificates", "03_users/305"},
    {"IGuestSettingsPage", "Visitor settings", "03_users/302"},
    {"ICardListPage", "Card list", "03_users/303"},
    {"IVenueAdmissionSettingsPage", "Venue admission", "03_users/304"},
    {"IAccessGroupsPage", "Access groups", "04_access_control/401"},
    {"IAccessZonesPage", "Access zones", "04_access_control/402"},
    {"ITimeProfilePage", "Time profiles", "04_access_control/403"},
    {"IAccessPrivilegesPage", "Access privileges", "04_access_control/404"},
    {"IAccessMapPage", "Access map", "04_access_control/405"},
    {"IDoorProfilePage", "Door profiles", "04_access_control/406"},
    {"IInterlockPage", "Interlock", "04_access_control/407"},
    {"IAntiPassbackPage", "Anti-passback", "05_advanced_control/501"},
    {"IMasterlockPage", "Masterlock", "05_advanced_control/502"},
    {"IHeadcountPage", "Headcount limit", "05_advanced_control/503"},
    {"IMultiCardPage", "Multicard access", "05_advanced_control/504"},
    {"IBagcheckPage", "Random checking", "05_advanced_control/505"},
    {"IPatrolPage", "Patrol", "05_advanced_control/506"},
    {"ICalendarPage", "Calendar", "06_attendance/601"},
    {"IActivityCodesPage", "Activity codes", "06_attendance/602"},
    {"IWorktimeProfilesPage", "Worktime profiles", "06_attendance/603"},
    {"IBasicReportsPage", "Worktime reports", "06_attendance/604"},
    {"IWorktimeTerminalPage", "Worktime terminals", "06_attendance/605"},
    {"IWebSettingsPage", "Web settings", "06_attendance/606"},
    {"IEmailLogPage", "E-mail log", "07_additional/704"},
    {"ISoftwareUpgradePage", "Software upgrade", "07_additional/702"},
    {"IUploadPage", "Upload", "08_upload/801"},
    {"IUploadHistoryPage", "Upload history", "08_upload/802"},
    {"IHelpPage", "Manual", "09_help/901"},
    {"IAboutPage", "About", "09_help/902"},
    {"IEducationalVideosPage", "Tutorials", "09_help/903"},
};

class MenuRegistrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MenuRegistryTestAccess::clear();
        orvane::client::registerMenus();
    }
    void TearDown() override { MenuRegistryTestAccess::clear(); }

    static std::type_index key(const std::string& name)
    {
        auto found = MenuRegistry::findByTypeName(name);
        if (!found)
            throw std::runtime_error("not registered: " + name);
        return *found;
    }
    static std::type_index pageKey(const std::string& name) { return key("orvane::common::" + name); }
};

TEST_F(MenuRegistrationTest, MenusAndPagesFollowTheMenuRowsInOrder)
{
    const std::vector<std::type_index> mainMenus = MenuRegistry::getMainMenus();
    ASSERT_EQ(menuTable().size(), mainMenus.size());
    for (size_t m = 0; m < mainMenus.size(); ++m) {
        const MenuSpec& spec = menuTable()[m];
        SCOPED_TRACE(spec.menuName);
        EXPECT_EQ(std::string("orvane::client::core::") + spec.menuName, normalizedTypeName(mainMenus[m]));
        const std::vector<std::type_index> pages = MenuRegistry::getSubMenus(mainMenus[m]);
        ASSERT_EQ(spec.pages.size(), pages.size());
        for (size_t p = 0; p < pages.size(); ++p)
            EXPECT_EQ(std::string("orvane::common::") + spec.pages[p], normalizedTypeName(pages[p]));
    }
    EXPECT_EQ(49u, MenuRegistryTestAccess::subMenuCount());
    EXPECT_EQ(49u, MenuRegistryTestAccess::creatorCount());
    EXPECT_EQ(58u, MenuRegistryTestAccess::indexCount());
}

TEST_F(MenuRegistrationTest, MainMenusCarryTheirTitlesAndImages)
{
    for (const MainMenuTextRow& row : mainMenuTexts) {
        SCOPED_TRACE(row.menuName);
        const auto data = MenuRegistry::getMainMenuData(key(std::string("orvane::client::core::") + row.menuName));
        EXPECT_EQ(QString::fromUtf8(row.title), data.title);
        EXPECT_EQ(QStringLiteral(":/images/menu_icons/%1_w.png").arg(row.iconNumber), data.icon);
        EXPECT_EQ(QStringLiteral(":/images/menu_icons/%1_d.png").arg(row.iconNumber), data.dimmedIcon);
        EXPECT_TRUE(QFile::exists(data.icon));
        EXPECT_TRUE(QFile::exists(data.dimmedIcon));
    }
}

TEST_F(MenuRegistrationTest, EveryPageCarriesItsTextsImagesPrivilegeAndFlags)
{
    ASSERT_EQ(48u, entryTexts.size());
    for (const EntryTextRow& row : entryTexts) {
        SCOPED_TRACE(row.pageName);
        const std::type_index page = pageKey(row.pageName);
        const auto data = MenuRegistry::getSubMenuData(page);
        EXPECT_EQ(QString::fromUtf8(row.title), data.title);
        if (row.icon) {
            EXPECT_EQ(QStringLiteral(":/images/menu_icons/%1.png").arg(row.icon), data.icon);
            EXPECT_EQ(QStringLiteral(":/images/menu_icons/%1_s.png").arg(row.icon), data.highlightIcon);
        } else {
            EXPECT_EQ(QStringLiteral(":/images/menu_icons/01_monitor/truck_activity.png"), data.icon);
            EXPECT_EQ(QStringLiteral("://images/menu_icons/01_monitor/truck_activity_hover.png"), data.highlightIcon);
        }
        EXPECT_TRUE(QFile::exists(data.icon));
        EXPECT_TRUE(QFile::exists(data.highlightIcon));
        EXPECT_EQ(QString::fromStdString("orvane::common::" + std::string(row.pageName)), data.privilege.getName());
        EXPECT_EQ(managerCompanyOnlyPages().count(row.pageName) == 1, data.managerCompanyOnly);
        ASSERT_EQ(accessLevelNames().size(), data.accessLevelNames.size());
        for (const auto& level : accessLevelNames())
            EXPECT_EQ(QString::fromUtf8(level.second), data.accessLevelNames.at(level.first));
        EXPECT_FALSE(MenuRegistry::isSubmenuOutsideMenuStructure(page));
    }
}

TEST_F(MenuRegistrationTest, TheEvacuationPageStandsOutsideEveryMenu)
{
    const std::type_index page = pageKey(pageOutsideMenus);
    EXPECT_EQ(page, std::type_index(typeid(orvane::common::IEvacuationPage)));
    EXPECT_TRUE(MenuRegistry::isSubmenuOutsideMenuStructure(page));
    EXPECT_FALSE(MenuRegistry::getMainMenuOf(page).has_value());
    const auto data = MenuRegistry::getSubMenuData(page);
    EXPECT_EQ(QStringLiteral("Evacuation"), data.title);
    EXPECT_TRUE(data.icon.isEmpty());
    EXPECT_TRUE(data.highlightIcon.isEmpty());
    EXPECT_TRUE(data.accessLevelNames.empty());
    EXPECT_TRUE(data.managerCompanyOnly);
    ASSERT_EQ(1u, MenuRegistry::getSubmenusOutsideMenuStructure().size());
}

TEST_F(MenuRegistrationTest, ASecondRegistrationIsRefusedAndChangesNothing)
{
    try {
        orvane::client::registerMenus();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ("Main menu already registered", error.what());
    }
    EXPECT_EQ(9u, MenuRegistry::getMainMenus().size());
    EXPECT_EQ(58u, MenuRegistryTestAccess::indexCount());
}

} // namespace shelltest
