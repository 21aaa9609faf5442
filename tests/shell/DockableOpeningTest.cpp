// A dockable widget registered through the shell's binder and opened through the UI factory,
// docked in a host and in a window of its own, and a main window that waits for such windows
// before it leaves the session.

#include "shell/factories/FactoryRowLog.h"
#include "shell/factories/ScreenFactoryBinder.h"
#include "shell/mainwindow/MainWindowOrvane.h"
#include "shell/menus/MenuRegistration.h"
#include "tests/shell/ShellDoubles.h"

#include "libs/core/screens/DockableWidgetBase.h"
#include "libs/core/screens/ITypedDockableWidgetBase.h"
#include "libs/core/menus/MenuRegistry.h"
#include "libs/core/widgets/MessageBoxPresenter.h"
#include "libs/core/window/PageContainerWidget.h"
#include "libs/core/screens/ScreenInterfaces.h"
#include "libs/core/factory/UIFactory.h"
#include "libs/injector/Bindings.h"
#include "libs/injector/Injector.h"
#include "libs/injector/InjectorHelper.h"
#include "libs/injector/SingletonScope.h"
#include "libs/injector/resolveService.h"
#include "libs/tasks/TaskManager.h"
#include "tests/support/WaitUntil.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace dockableopening {

using orvane::client::PageContainerWidget;
using orvane::client::RemoteService;
using orvane::client::UIFactory;
using orvane::common::IDoorDatasheet;
using ArgMap = QMap<QString, QVariant>;
using HostManager = sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>;

// Stands in for the door datasheet: the row's argument tuple, one remote and one local service.
class DoorDatasheetDouble : public orvane::client::DockableWidgetBase,
                            public orvane::common::ITypedDockableWidgetBase<IDoorDatasheet, IDoorDatasheet::Meta>
{
public:
    static inline int alive = 0;

    DoorDatasheetDouble(std::shared_ptr<orvane::common::IMonitorAPIService> monitor,
                        std::shared_ptr<orvane::client::core::ITaskRegistry> registry, HostManager* manager,
                        ArgMap pageArgs, bool noLinks, QWidget* parent)
        : DockableWidgetBase(manager, parent)
        , monitor(std::move(monitor))
        , registry(std::move(registry))
        , manager(manager)
        , pageArgs(std::move(pageArgs))
        , noLinks(noLinks)
        , givenParent(parent)
    {
        ++alive;
    }
    ~DoorDatasheetDouble() override { --alive; }

    std::shared_ptr<sqnd::common::AsyncTask> loadData() override { return nullptr; }
    std::shared_ptr<sqnd::common::AsyncTask> reloadData() override { return nullptr; }

    std::shared_ptr<orvane::common::IMonitorAPIService> monitor;
    std::shared_ptr<orvane::client::core::ITaskRegistry> registry;
    HostManager* manager;
    ArgMap pageArgs;
    bool noLinks;
    QWidget* givenParent;
    int initializations = 0;

protected:
    void initModels() override { ++initializations; }
};

void flushDockableDeletions()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class DockableOpeningTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        orvane::client::InjectorHelper::resetInstance();
        orvane::client::InjectorHelper::getInstance([]() {
            sauce::Bindings bindings;
            bindings.bind<sqnd::common::AsyncTaskService>().in<sauce::SingletonScope>().to<sqnd::common::AsyncTaskService()>();
            bindings.bind<orvane::common::IMonitorAPIService>()
                .named<orvane::common::svctag::ServiceProxy>()
                .in<sauce::SingletonScope>()
                .to<shelldoubles::FakeMonitorService()>();
            bindings.bind<orvane::client::core::ITaskRegistry>().to<shelldoubles::FakeTaskRegistry()>();
            return std::make_shared<sauce::Injector>(bindings);
        });
        orvane::client::ScreenFactoryBinder::bindDockableWidget<IDoorDatasheet, DoorDatasheetDouble,
                                                               std::tuple<ArgMap, bool, QWidget*>,
                                                               RemoteService<orvane::common::IMonitorAPIService>,
                                                               orvane::client::core::ITaskRegistry>();
        DoorDatasheetDouble::alive = 0;
    }

    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<PageContainerWidget*>(window))
                delete window;
        UIFactory::dockableWidgetBindings.erase(std::type_index(typeid(IDoorDatasheet)));
        orvane::client::FactoryRowLog::clear();
        orvane::client::InjectorHelper::resetInstance();
    }

    static DoorDatasheetDouble* inside(PageContainerWidget* window)
    {
        return dynamic_cast<DoorDatasheetDouble*>(window->getDockable());
    }

    const ArgMap doorArgs{{QStringLiteral("doorId"), 7}};
};

TEST_F(DockableOpeningTest, ADockedWidgetGetsTheHostsManagerItsArgumentsAndServicesAndDiesWithItsHost)
{
    sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledRoot> hostTasks;
    auto host = std::make_unique<QWidget>();

    IDoorDatasheet* docked =
        UIFactory::createDockedWidget<IDoorDatasheet, ArgMap, bool, QWidget*>(&hostTasks, doorArgs, true, host.get());
    auto* widget = dynamic_cast<DoorDatasheetDouble*>(docked);
    ASSERT_NE(nullptr, widget);
    EXPECT_EQ(&hostTasks, widget->manager);
    EXPECT_EQ(host.get(), widget->givenParent);
    EXPECT_EQ(host.get(), widget->parentWidget());
    EXPECT_EQ(7, widget->pageArgs.value(QStringLiteral("doorId")).toInt());
    EXPECT_TRUE(widget->noLinks);
    EXPECT_EQ(orvane::client::resolveService<RemoteService<orvane::common::IMonitorAPIService>>(), widget->monitor);
    EXPECT_NE(nullptr, widget->registry);
    const orvane::common::IUIComponentBase* component = docked;
    EXPECT_EQ(std::type_index(typeid(IDoorDatasheet)), component->interfaceType());
    // The host runs the docked initialization itself.
    EXPECT_EQ(0, widget->initializations);
    docked->initializeDocked();
    EXPECT_EQ(1, widget->initializations);

    // Every request builds a new widget; none of them is counted as a window.
    QPointer<DoorDatasheetDouble> second = dynamic_cast<DoorDatasheetDouble*>(
        UIFactory::createDockedWidget<IDoorDatasheet, ArgMap, bool, QWidget*>(&hostTasks, doorArgs, false, host.get()));
    ASSERT_FALSE(second.isNull());
    EXPECT_NE(widget, second.data());
    EXPECT_EQ(2, DoorDatasheetDouble::alive);
    EXPECT_EQ(0, UIFactory::getExternalWindowCount<IDoorDatasheet>());

    host.reset();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(0, DoorDatasheetDouble::alive);
}

TEST_F(DockableOpeningTest, ARequestWithAnotherTupleBuildsNothing)
{
    sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledRoot> hostTasks;
    // Map and parent without the flag, the page factories' tuple, a bare map, nothing at all.
    const sqnd::any refused[] = {sqnd::any(std::tuple<ArgMap, QWidget*>(doorArgs, nullptr)),
                                 sqnd::any(std::tuple<ArgMap>(doorArgs)), sqnd::any(doorArgs), sqnd::any()};
    for (const sqnd::any& argument : refused) {
        EXPECT_THROW(UIFactory::createDockedWidgetBase(typeid(IDoorDatasheet), &hostTasks, argument), sqnd::bad_any_cast);
        EXPECT_THROW(UIFactory::createUndockedWidgetBase(typeid(IDoorDatasheet), QStringLiteral("Door"), argument),
                     sqnd::bad_any_cast);
    }
    EXPECT_EQ(0, DoorDatasheetDouble::alive);
    EXPECT_EQ(0, UIFactory::getExternalWindowCount<IDoorDatasheet>());
}

TEST_F(DockableOpeningTest, AWindowHoldsAnInitializedWidgetAndClosingItReleasesBoth)
{
    QPointer<PageContainerWidget> window = UIFactory::createUndockedWidget<IDoorDatasheet, ArgMap, bool, QWidget*>(
        QStringLiteral("Door 7"), doorArgs, false, nullptr);
    ASSERT_FALSE(window.isNull());
    window->show();
    EXPECT_EQ(QStringLiteral("Door 7"), window->windowTitle());
    QPointer<DoorDatasheetDouble> widget = inside(window);
    ASSERT_FALSE(widget.isNull());
    EXPECT_EQ(window->taskManager(), widget->manager);
    EXPECT_EQ(window.data(), widget->parentWidget());
    EXPECT_EQ(7, widget->pageArgs.value(QStringLiteral("doorId")).toInt());
    EXPECT_EQ(1, widget->initializations);
    EXPECT_EQ(1, UIFactory::getExternalWindowCount<IDoorDatasheet>());

    // A widget that may not be left keeps its window open.
    bool mayLeave = false;
    widget->registerLeaveBlocker([&]() { return mayLeave; });
    window->close();
    flushDockableDeletions();
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(1, DoorDatasheetDouble::alive);

    mayLeave = true;
    window->close();
    flushDockableDeletions();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(widget.isNull());
    EXPECT_EQ(0, DoorDatasheetDouble::alive);
    EXPECT_EQ(0, UIFactory::getExternalWindowCount<IDoorDatasheet>());
}

TEST_F(DockableOpeningTest, AWidgetThatAsksToBeClosedClosesItsWindow)
{
    QPointer<PageContainerWidget> first = UIFactory::createUndockedWidget<IDoorDatasheet, ArgMap, bool, QWidget*>(
        QStringLiteral("Door 7"), doorArgs, false, nullptr);
    QPointer<PageContainerWidget> second = UIFactory::createUndockedWidget<IDoorDatasheet, ArgMap, bool, QWidget*>(
        QStringLiteral("Door 8"), ArgMap{{QStringLiteral("doorId"), 8}}, false, nullptr);
    first->show();
    second->show();
    EXPECT_EQ(2, UIFactory::getExternalWindowCount<IDoorDatasheet>());

    emit inside(first)->meta()->closeMe();
    flushDockableDeletions();
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(8, inside(second)->pageArgs.value(QStringLiteral("doorId")).toInt());
    EXPECT_EQ(1, UIFactory::getExternalWindowCount<IDoorDatasheet>());
}

// The session's window, built with stand-in services, leaves the session only once every
// dockable window may close.
class DockableMainWindowTest : public DockableOpeningTest
{
protected:
    void SetUp() override
    {
        DockableOpeningTest::SetUp();
        if (orvane::client::core::MenuRegistry::getMainMenus().empty())
            orvane::client::registerMenus();
        UIFactory::pageBindings.clear();
        shelldoubles::bindTestPages<orvane::common::IDashboardPage>();
        orvane::client::core::MessageBoxPresenter::setHandler(
            [](const orvane::client::core::MessageBoxPresenter::Request&) {
                orvane::client::core::MessageBoxPresenter::Answer answer;
                answer.button = QMessageBox::Ok;
                return answer;
            });
        auto taskService = orvane::client::InjectorHelper::getInstance({})->getInjector()->get<sqnd::common::AsyncTaskService>();
        window = std::make_unique<orvane::client::MainWindowOrvane>(
            std::make_shared<shelldoubles::FakeMonitorService>(), std::make_shared<shelldoubles::FakeSettingsService>(taskService),
            std::make_shared<shelldoubles::FakeAdditionalService>(), std::make_shared<shelldoubles::FakeUploadService>(taskService),
            std::make_shared<shelldoubles::FakeStylesheetLoader>(), std::make_shared<shelldoubles::FakeAuthContext>(),
            std::make_shared<shelldoubles::FakeAdminPreferences>(), std::make_shared<shelldoubles::FakeAlertsManager>(),
            std::make_shared<shelldoubles::FakeTaskRegistry>(), std::make_shared<shelldoubles::FakeClientHookRegistry>(),
            &language, false);
        // The start-up runs from the event loop and ends with the first page in place.
        ASSERT_TRUE(orvane::test::waitUntil([this] { return window->getCurrentPage() != nullptr; }));
    }

    void TearDown() override
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        orvane::client::core::MessageBoxPresenter::setHandler({});
        UIFactory::pageBindings.clear();
        DockableOpeningTest::TearDown();
    }

    int language = QLocale::English;
    std::unique_ptr<orvane::client::MainWindowOrvane> window;
};

TEST_F(DockableMainWindowTest, LogoutWaitsUntilEveryDockableWindowMayClose)
{
    QSignalSpy logout(window->meta(), &orvane::client::core::details::IMainWindowMeta::logoutRequested);
    QPointer<PageContainerWidget> external = UIFactory::createUndockedWidget<IDoorDatasheet, ArgMap, bool, QWidget*>(
        QStringLiteral("Door 7"), doorArgs, false, nullptr);
    external->show();
    bool mayLeave = false;
    inside(external)->registerLeaveBlocker([&]() { return mayLeave; });

    window->doLogout();
    EXPECT_EQ(0, logout.count());
    EXPECT_FALSE(external.isNull());

    mayLeave = true;
    external->close();
    flushDockableDeletions();
    EXPECT_TRUE(external.isNull());
    EXPECT_EQ(0, DoorDatasheetDouble::alive);
    window->doLogout();
    EXPECT_EQ(1, logout.count());
}

} // namespace dockableopening
