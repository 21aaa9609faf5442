// The session's main window built in-process with stand-in services: its menus, page changes,
// history, refusals, leaving and notifications.

#include "shell/mainwindow/MainWindowForm.h"
#include "shell/mainwindow/MainWindowOrvane.h"
#include "shell/menus/MenuRegistration.h"
#include "tests/shell/ShellDoubles.h"

#include "libs/core/window/HistoryNavigationWidget.h"
#include "libs/core/session/IAdminPreferenceCacheMeta.h"
#include "libs/core/session/IAuthContextMeta.h"
#include "libs/core/menus/MainMenu.h"
#include "libs/core/menus/MainMenuTags.h"
#include "libs/core/menus/MenuRegistry.h"
#include "libs/core/widgets/MessageBoxPresenter.h"
#include "libs/core/menus/NavigationHistory.h"
#include "libs/core/screens/ScreenInterfaces.h"
#include "libs/injector/Bindings.h"
#include "libs/injector/Injector.h"
#include "libs/injector/InjectorHelper.h"
#include "libs/injector/SingletonScope.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WaitUntil.h"
#include "libs/common/APIException.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace orvane::client::core {
class MenuRegistryTestAccess;
}

namespace shelltest {

using namespace shelldoubles;
using orvane::client::MainWindowOrvane;
using orvane::client::core::MessageBoxPresenter;
using namespace orvane::common;
namespace core = orvane::client::core;

using orvane::test::waitUntil;
using orvane::test::staysFalse;

// The window with its protected start of an immediate upload (a Ctrl-click on the upload menu).
class TestWindow : public MainWindowOrvane
{
public:
    using MainWindowOrvane::MainWindowOrvane;
    using MainWindowOrvane::requestImmediateUpload;
};

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        orvane::client::InjectorHelper::resetInstance();
        orvane::client::InjectorHelper::getInstance([]() {
            sauce::Bindings bindings;
            bindings.bind<sqnd::common::AsyncTaskService>().in<sauce::SingletonScope>().to<sqnd::common::AsyncTaskService()>();
            return std::make_shared<sauce::Injector>(bindings);
        });
        taskService = orvane::client::InjectorHelper::getInstance({})->getInjector()->get<sqnd::common::AsyncTaskService>();
        if (core::MenuRegistry::getMainMenus().empty())
            orvane::client::registerMenus();
        orvane::client::UIFactory::pageBindings.clear();
        bindTestPages<IDashboardPage, IMonitoringPage, IEventListPage, IEvacuationPage, IHelpPage, ISettingsPage,
                      IControllersPage>();
        settings = std::make_shared<FakeSettingsService>(taskService);
        upload = std::make_shared<FakeUploadService>(taskService);
        MessageBoxPresenter::setHandler([this](const MessageBoxPresenter::Request& request) {
            boxes.append(request);
            MessageBoxPresenter::Answer answer;
            answer.button = answerButton;
            return answer;
        });
    }

    void TearDown() override
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MessageBoxPresenter::setHandler({});
        orvane::client::UIFactory::pageBindings.clear();
        orvane::client::InjectorHelper::resetInstance();
    }

    // Builds the window and lets it run its start-up.
    void open()
    {
        hooks->readyWindow = nullptr;
        window = std::make_unique<TestWindow>(std::make_shared<FakeMonitorService>(), settings,
                                              std::make_shared<FakeAdditionalService>(), upload,
                                              std::make_shared<FakeStylesheetLoader>(), auth, preferences, alerts, tasks,
                                              hooks, &language, false);
        // The start-up runs from the event loop and ends by announcing the ready window.
        ASSERT_TRUE(waitUntil([this] { return hooks->readyWindow != nullptr; }));
    }

    bool tasksEnded() const
    {
        return waitUntil([this] { return taskService->numberOfRunningTasks() == 0; });
    }

    std::type_index currentKey() const { return window->getCurrentPage()->interfaceType(); }

    template <typename I>
    void go()
    {
        window->changePage(typeid(I), {}, std::nullopt, true, std::nullopt);
    }

    std::shared_ptr<sqnd::common::AsyncTaskService> taskService;
    std::shared_ptr<FakeAuthContext> auth = std::make_shared<FakeAuthContext>();
    std::shared_ptr<FakeAdminPreferences> preferences = std::make_shared<FakeAdminPreferences>();
    std::shared_ptr<FakeAlertsManager> alerts = std::make_shared<FakeAlertsManager>();
    std::shared_ptr<FakeTaskRegistry> tasks = std::make_shared<FakeTaskRegistry>();
    std::shared_ptr<FakeClientHookRegistry> hooks = std::make_shared<FakeClientHookRegistry>();
    std::shared_ptr<FakeSettingsService> settings;
    std::shared_ptr<FakeUploadService> upload;
    int language = QLocale::English;
    QList<MessageBoxPresenter::Request> boxes;
    QMessageBox::StandardButton answerButton = QMessageBox::Ok;
    std::unique_ptr<TestWindow> window;
};

TEST_F(MainWindowTest, StartsOnTheDashboardWithTheNineMenusAndTheVersionTitle)
{
    orvane::test::LogCapture log;
    open();
    ASSERT_TRUE(window->getCurrentPage());
    EXPECT_EQ(std::type_index(typeid(IDashboardPage)), currentKey());
    EXPECT_TRUE(log.contains(QtInfoMsg, "Navigated to page: orvane::common::IDashboardPage"));
    EXPECT_TRUE(log.contains("MainWindow::afterLogin finished."));
    auto* menu = window->getMainMenuStructure().mainMenu;
    ASSERT_TRUE(menu);
    EXPECT_EQ(core::MenuRegistry::getMainMenus(), menu->visibleMainMenus());
    EXPECT_EQ(QStringLiteral("Monitor"), menu->mainMenuButton(typeid(core::MonitorMenu))->text());
    EXPECT_TRUE(window->windowTitle().startsWith("Orvane Enterprise v"));
    EXPECT_EQ(window.get(), hooks->readyWindow);
    EXPECT_EQ(1, alerts->started);
    EXPECT_TRUE(window->getAlertWidget());
    EXPECT_EQ(window->getCurrentPage()->widget()->parentWidget(), window->form()->pageWrapper);
}

TEST_F(MainWindowTest, MenusShowOnlyWhatTheOperatorMayOpen)
{
    auth->grantsAll = false;
    auth->grant(typeid(IDashboardPage));
    auth->grant(typeid(ISettingsPage));
    auth->grant(typeid(IControllersPage));
    auth->companyId = 4;
    auth->managerCompany = false;
    open();
    auto* menu = window->getMainMenuStructure().mainMenu;
    EXPECT_EQ((std::vector<std::type_index>{typeid(core::MonitorMenu), typeid(core::SettingsMenu)}),
              menu->visibleMainMenus());
    // Controllers belong to the manager company alone.
    EXPECT_EQ((std::vector<std::type_index>{typeid(ISettingsPage)}), menu->visibleEntries(typeid(core::SettingsMenu)));
    EXPECT_FALSE(menu->mainMenuButton(typeid(core::UsersMenu)));
    EXPECT_EQ(nullptr, window->getAlertWidget()); // no read access to the monitoring page
}

TEST_F(MainWindowTest, RefusedChangesLeaveTheCurrentPageInPlace)
{
    auth->grantsAll = false;
    auth->grant(typeid(IDashboardPage));
    auth->grant(typeid(IControllersPage));
    auth->grant(typeid(IAboutPage));
    auth->companyId = 4;
    auth->managerCompany = false;
    open();
    const std::shared_ptr<IPageBase> dashboard = window->getCurrentPage();
    orvane::test::LogCapture log;

    go<IMonitoringPage>();  // no privilege
    go<IControllersPage>(); // manager company only
    go<IAboutPage>();       // privilege held, but no page can be built yet
    EXPECT_EQ(dashboard, window->getCurrentPage());
    EXPECT_TRUE(log.contains(QtWarningMsg, "Page change refused, no page can be built for: orvane::common::IAboutPage"));
    EXPECT_FALSE(log.contains("Navigated to page: "));

    // Outside the menus no privilege is asked, but the manager-company restriction holds.
    go<IEvacuationPage>();
    EXPECT_EQ(dashboard, window->getCurrentPage());
    auth->managerCompany = true;
    go<IEvacuationPage>();
    EXPECT_EQ(std::type_index(typeid(IEvacuationPage)), currentKey());
}

TEST_F(MainWindowTest, ChangesLogLeavingAndArrivalAndAPageThatRefusesStays)
{
    open();
    orvane::test::LogCapture log;
    go<IMonitoringPage>();
    EXPECT_TRUE(log.contains(QtInfoMsg, "Leaving page: shelldoubles::TestPage<orvane::common::IDashboardPage>"));
    EXPECT_TRUE(log.contains(QtInfoMsg, "Navigated to page: orvane::common::IMonitoringPage"));
    EXPECT_EQ(0, TestPage<IDashboardPage>::alive);

    std::dynamic_pointer_cast<TestPage<IMonitoringPage>>(window->getCurrentPage())->mayLeave = false;
    go<IEventListPage>();
    EXPECT_EQ(std::type_index(typeid(IMonitoringPage)), currentKey());
}

TEST_F(MainWindowTest, BackAndForwardFollowTheHistory)
{
    open();
    go<IMonitoringPage>();
    go<IEventListPage>();
    go<IEventListPage>(); // the same page again records nothing
    auto history = window->getNavigationHistory();
    ASSERT_EQ(2, history->getBackEntries().size());
    auto* widget = window->getHistoryWidget();
    ASSERT_TRUE(widget);

    auto step = [&](bool back) {
        back ? widget->goBack() : widget->goForward();
        // The widget stays disabled for a moment after a pick.
        ASSERT_TRUE(waitUntil([widget] { return widget->isEnabled(); }));
    };
    step(true);
    EXPECT_EQ(std::type_index(typeid(IMonitoringPage)), currentKey());
    step(true);
    EXPECT_EQ(std::type_index(typeid(IDashboardPage)), currentKey());
    EXPECT_FALSE(widget->backButton()->isEnabled());
    step(false);
    EXPECT_EQ(std::type_index(typeid(IMonitoringPage)), currentKey());
    step(false);
    EXPECT_EQ(std::type_index(typeid(IEventListPage)), currentKey());
    EXPECT_FALSE(widget->forwardButton()->isEnabled());

    // A new page after stepping back starts forward afresh.
    step(true);
    go<IDashboardPage>();
    EXPECT_FALSE(history->canGoForward());
}

TEST_F(MainWindowTest, APageWithARunningTaskDefersTheChangeAndIgnoresOthersMeanwhile)
{
    open();
    auto dashboard = std::dynamic_pointer_cast<TestPage<IDashboardPage>>(window->getCurrentPage());
    dashboard->pending = true;
    go<IMonitoringPage>();
    EXPECT_TRUE(window->isLeavingDeferred());
    go<IEventListPage>();
    window->doLogout();
    EXPECT_EQ(std::type_index(typeid(IDashboardPage)), currentKey());
    dashboard->finishTask();
    EXPECT_EQ(std::type_index(typeid(IMonitoringPage)), currentKey());
    EXPECT_FALSE(window->isLeavingDeferred());
}

TEST_F(MainWindowTest, LeavingTheSessionAsksAboutBackgroundTasksAndClosingIsDeferredByAPage)
{
    open();
    QSignalSpy logout(window->meta(), &core::details::IMainWindowMeta::logoutRequested);
    QSignalSpy company(window->meta(), &core::details::IMainWindowMeta::companyChangeRequested);
    QSignalSpy close(window->meta(), &core::details::IMainWindowMeta::closeWindowRequested);

    tasks->running = 2;
    answerButton = QMessageBox::No;
    window->doLogout();
    ASSERT_EQ(1, boxes.size());
    EXPECT_EQ(QStringLiteral("Background tasks running"), boxes[0].title);
    EXPECT_EQ(0, logout.count());
    answerButton = QMessageBox::Yes;
    window->doCompanyChange();
    EXPECT_EQ(1, company.count());
    EXPECT_EQ(1, alerts->sessionsEnded);

    tasks->running = 0;
    auth->sessionMayEnd = false;
    window->doLogout();
    EXPECT_EQ(0, logout.count());

    orvane::test::LogCapture log;
    auto dashboard = std::dynamic_pointer_cast<TestPage<IDashboardPage>>(window->getCurrentPage());
    dashboard->pending = true;
    QCloseEvent event;
    QCoreApplication::sendEvent(window.get(), &event);
    EXPECT_FALSE(event.isAccepted());
    EXPECT_TRUE(log.contains("MainWindow: Close request"));
    EXPECT_TRUE(log.contains("MainWindow: Deferring close event..."));
    EXPECT_EQ(0, close.count());
    dashboard->finishTask();
    EXPECT_EQ(1, close.count());
    EXPECT_TRUE(log.contains("MainWindow: Deferred close event"));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, HiddenInfoBarsComeBackFromThePreferences)
{
    preferences->hiddenInfoBars.insert(QStringLiteral("orvane::common::IUsersAndDepartmentsPage/intro"),
                                       QStringLiteral("2,,5"));
    open();
    const std::type_index page = typeid(IUsersAndDepartmentsPage);
    for (int id : {2, 0, 5})
        EXPECT_TRUE(window->isInfoBarHidden(page, QStringLiteral("intro"), id)) << id;
    EXPECT_FALSE(window->isInfoBarHidden(page, QStringLiteral("intro"), 3));
    window->hideInfoBar(page, QStringLiteral("other"), 3);
    EXPECT_TRUE(window->isInfoBarHidden(page, QStringLiteral("other"), 3));
    EXPECT_FALSE(window->isInfoBarHidden(page, QStringLiteral("other"), 4));
    // A bar the operator closes is kept for later sessions, once; the restored ones stay as they were.
    window->hideInfoBar(page, QStringLiteral("other"), 7);
    window->hideInfoBar(page, QStringLiteral("other"), 3);
    EXPECT_EQ(preferences->hiddenInfoBars.value(QStringLiteral("orvane::common::IUsersAndDepartmentsPage/other")),
              QStringLiteral("3,7"));
    EXPECT_EQ(preferences->hiddenInfoBars.value(QStringLiteral("orvane::common::IUsersAndDepartmentsPage/intro")),
              QStringLiteral("2,,5"));
}

// The window opens before the server has answered: the first page, the alerts and the menus wait for the
// privilege set, the e-mail warning for the operator's data.
TEST_F(MainWindowTest, WhatDependsOnTheSessionsAnswersFollowsThem)
{
    auth->known = false;
    preferences->adminDataKnown = false;
    preferences->email.clear();
    open();
    EXPECT_TRUE(staysFalse([this] { return window->getCurrentPage() || !boxes.isEmpty(); }, 60));
    auto* menu = window->getMainMenuStructure().mainMenu;
    ASSERT_TRUE(menu);
    EXPECT_FALSE(window->getCurrentPage());
    EXPECT_TRUE(menu->visibleMainMenus().empty());
    EXPECT_EQ(0, alerts->started);
    EXPECT_TRUE(boxes.isEmpty()) << "no e-mail warning before the operator's data is known";

    // The manager-company answer alone is not the privilege set.
    emit auth->meta()->accessChanged();
    EXPECT_TRUE(staysFalse([this] { return window->getCurrentPage() != nullptr; }, 30));

    auth->known = true;
    auth->grantsAll = false;
    auth->grant(typeid(IDashboardPage));
    auth->grant(typeid(IMonitoringPage)); // the alerts need it
    emit auth->meta()->accessChanged();
    ASSERT_TRUE(window->getCurrentPage());
    EXPECT_EQ(std::type_index(typeid(IDashboardPage)), currentKey());
    EXPECT_EQ(std::vector<std::type_index>{typeid(core::MonitorMenu)}, menu->visibleMainMenus());
    EXPECT_EQ(1, alerts->started);

    preferences->adminDataKnown = true;
    emit preferences->meta()->adminDataKnown();
    ASSERT_TRUE(orvane::test::waitUntil([this] { return !boxes.isEmpty(); }));
    ASSERT_EQ(1, boxes.size());
    EXPECT_EQ(QStringLiteral("E-mail address field is mandatory"), boxes.first().title);
}

TEST_F(MainWindowTest, ClosedSocketsAreReportedWithTheFirstTwoPorts)
{
    settings->closedPorts = {7000, 7001, 7002};
    orvane::test::LogCapture log;
    open();
    ASSERT_TRUE(waitUntil([this] { return !boxes.isEmpty(); }));
    EXPECT_TRUE(log.contains(QtWarningMsg, "Server socket error."));
    EXPECT_EQ(QStringLiteral("Socket error"), boxes.last().title);
    EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("(UDP: 7000, UDP: 7001)")));
}

TEST_F(MainWindowTest, WelcomeMessageStoresTheChoiceAndCanOpenTheManual)
{
    preferences->helpState = false;
    MessageBoxPresenter::setHandler([this](const MessageBoxPresenter::Request& request) {
        boxes.append(request);
        MessageBoxPresenter::Answer answer;
        answer.customButton = 0; // "Go to manual"
        answer.checked = true;
        return answer;
    });
    open();
    ASSERT_TRUE(waitUntil([this] { return !boxes.isEmpty(); }));
    EXPECT_EQ(QStringLiteral("Accessing the manual"), boxes.first().title);
    EXPECT_EQ(QStringLiteral("Do not show this again."), boxes.first().checkBoxText);
    EXPECT_TRUE(preferences->helpState);
    EXPECT_EQ(std::type_index(typeid(IHelpPage)), currentKey());
}

// The session ends while the welcome box waits (the window is destroyed in the box's event loop): the choice
// of a window that is gone is neither stored nor acted on.
TEST_F(MainWindowTest, WindowDestroyedWhileTheWelcomeBoxWaitsStoresNothing)
{
    preferences->helpState = false;
    // No upload query in flight: its late answer is another matter.
    upload.reset();
    MessageBoxPresenter::setHandler([this](const MessageBoxPresenter::Request& request) {
        boxes.append(request);
        // Like a real box, wait in an event loop of its own; the session ends in there.
        QEventLoop loop;
        QWidget* ending = window.release();
        QObject::connect(ending, &QObject::destroyed, &loop, &QEventLoop::quit);
        QTimer::singleShot(0, &loop, [ending] { ending->deleteLater(); });
        loop.exec();
        MessageBoxPresenter::Answer answer;
        answer.customButton = 0;
        answer.checked = true;
        return answer;
    });
    open();
    ASSERT_TRUE(orvane::test::waitUntil([this] { return !boxes.isEmpty() && !window; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_FALSE(preferences->helpState);
}

TEST_F(MainWindowTest, UploadQueriesAreThrottled)
{
    upload->gate->close();
    open();
    EXPECT_EQ(1, upload->queries);
    // Changes while a query runs start none of their own: one more query follows.
    for (int i = 0; i < 10; ++i)
        window->uploadStateChanged();
    EXPECT_EQ(1, upload->queries);
    upload->gate->open();
    ASSERT_TRUE(waitUntil([this] { return upload->queries == 2; }));
    ASSERT_TRUE(tasksEnded());
    EXPECT_EQ(2, upload->queries);
}

// The session ends (the window is destroyed) while the window's queries are still under way:
// their late ends must not reach the destroyed window.
TEST_F(MainWindowTest, QueriesEndingAfterTheWindowWasDestroyedDoNotCallItBack)
{
    struct Case
    {
        const char* name;
        std::function<void(TestWindow&)> start;
    };
    const Case cases[] = {
        {"socket check", [](TestWindow&) {}},
        {"upload button query", [](TestWindow&) {}},
        {"immediate upload", [](TestWindow& opened) { opened.requestImmediateUpload(); }},
    };
    settings->closedPorts = {7000};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        settings->gate->close();
        upload->gate->close();
        open();
        c.start(*window);
        window.reset();
        settings->gate->open();
        upload->gate->open();
        ASSERT_TRUE(tasksEnded());
        EXPECT_TRUE(boxes.isEmpty()) << boxes.first().title.toStdString();
    }
}

TEST_F(MainWindowTest, AnImmediateUploadRefusedAsBusyIsOnlyLogged)
{
    struct Case
    {
        const char* name;
        std::exception_ptr refusal;
        const char* box; // empty: none
        const char* warning;
    };
    const Case cases[] = {
        {"accepted", nullptr, "Upload requested", ""},
        {"already under way",
         std::make_exception_ptr(APIException(APIException::ResourceNotAvailable, QStringLiteral("upload running"))), "",
         "Upload request failed:Resource not available"},
        {"refused otherwise", std::make_exception_ptr(APIException(1, QStringLiteral("no controllers"), QString())),
         "Unable to request an upload", "Upload request failed:no controllers"},
        {"no server error", std::make_exception_ptr(std::runtime_error("connection lost")),
         "Unable to request an upload", "Unknown error occurred while completing an upload request."},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tasksEnded());
        boxes.clear();
        upload->uploadRefusal = c.refusal;
        orvane::test::LogCapture log;
        window->requestImmediateUpload();
        ASSERT_TRUE(tasksEnded());
        if (*c.box) {
            ASSERT_EQ(1, boxes.size());
            EXPECT_EQ(QString::fromUtf8(c.box), boxes.first().title);
        } else {
            EXPECT_TRUE(boxes.isEmpty());
        }
        if (*c.warning)
            EXPECT_TRUE(log.contains(QtWarningMsg, c.warning));
    }
}

// The session ends inside the welcome box's event loop: the window is gone when the box returns.
TEST_F(MainWindowTest, WelcomeMessageAbandonedWithTheWindowChangesNothing)
{
    preferences->helpState = false;
    MessageBoxPresenter::setHandler([this](const MessageBoxPresenter::Request& request) {
        boxes.append(request);
        window.reset();
        MessageBoxPresenter::Answer answer;
        answer.customButton = 0; // "Go to manual"
        answer.checked = true;
        return answer;
    });
    open();
    ASSERT_TRUE(waitUntil([this] { return !window; }));
    ASSERT_EQ(1, boxes.size());
    EXPECT_FALSE(preferences->helpState);
    EXPECT_EQ(0, TestPage<IHelpPage>::alive);
}

} // namespace shelltest
