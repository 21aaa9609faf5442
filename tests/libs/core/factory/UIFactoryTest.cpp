#include "libs/core/widgets/MessageBoxPresenter.h"
#include "libs/core/window/ExternalWindowOpener.h"
#include "tests/libs/core/ScreenDoubles.h"

#include "libs/core/window/PageContainerWidget.h"
#include "libs/core/factory/UIFactory.h"
#include "tests/support/ModalDialogCloser.h"

#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <QPointer>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace coretest;
using orvane::client::PageContainerWidget;
using orvane::client::UIFactory;
using ArgMap = QMap<QString, QVariant>;

namespace {

void flushDeletions()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class UIFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UIFactory::dialogBindings[typeid(IPlainDialog)] = [this](const sqnd::any& argument) {
            ++built;
            if (failNextBuild)
                throw std::runtime_error("constructor failed");
            auto* dialog = new PlainDialog(std::get<0>(sqnd::any_cast<std::tuple<ArgMap>>(argument)));
            lastDialog = dialog;
            return static_cast<orvane::common::IDialogBase*>(dialog);
        };
        UIFactory::dockableWidgetBindings[typeid(IProbeDockable)] =
            [](sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* manager, const sqnd::any& argument) {
                return static_cast<orvane::common::IDockableWidgetBase*>(
                    new ProbeDockable(manager, std::get<0>(sqnd::any_cast<std::tuple<ArgMap>>(argument))));
            };
    }

    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<PageContainerWidget*>(window) || qobject_cast<QDialog*>(window))
                delete window;
        UIFactory::dialogBindings.erase(typeid(IPlainDialog));
        UIFactory::dockableWidgetBindings.erase(typeid(IProbeDockable));
        UIFactory::openedDialogs.clear();
    }

    void open(std::function<void(orvane::common::IDialogBase*)> callback)
    {
        UIFactory::openDialogBase(typeid(IPlainDialog), &opener, sqnd::any(std::tuple<ArgMap>()), std::move(callback));
    }

    QWidget opener;
    int built = 0;
    bool failNextBuild = false;
    QPointer<PlainDialog> lastDialog;
};

TEST_F(UIFactoryTest, OpensAnInitializedDialogAndForgetsItWhenItFinishes)
{
    int handedOver = 0;
    open([&](orvane::common::IDialogBase* dialog) {
        ++handedOver;
        EXPECT_TRUE(dialog->isInitialized());
        EXPECT_EQ(std::type_index(typeid(IPlainDialog)), dialog->interfaceType());
        EXPECT_FALSE(dialog->dialog()->isVisible()); // handed over before it is shown
    });
    ASSERT_TRUE(lastDialog);
    EXPECT_EQ(1, handedOver);
    EXPECT_EQ(1, lastDialog->uiBuilt);
    EXPECT_TRUE(lastDialog->isVisible());
    EXPECT_EQ(&opener, lastDialog->parentWidget());
    EXPECT_TRUE(UIFactory::openedDialogs.contains(typeid(IPlainDialog)));

    lastDialog->reject();
    flushDeletions();
    EXPECT_TRUE(lastDialog.isNull());
    EXPECT_FALSE(UIFactory::openedDialogs.contains(typeid(IPlainDialog)));
}

TEST_F(UIFactoryTest, ASecondRequestForAnOpenDialogIsIgnoredUntilItCloses)
{
    int handedOver = 0;
    open([&](orvane::common::IDialogBase*) { ++handedOver; });
    open([&](orvane::common::IDialogBase*) { ++handedOver; });
    EXPECT_EQ(1, built);
    EXPECT_EQ(1, handedOver);
    EXPECT_EQ(1, UIFactory::openedDialogs.count(typeid(IPlainDialog)));

    lastDialog->accept();
    flushDeletions();
    open([&](orvane::common::IDialogBase*) { ++handedOver; });
    EXPECT_EQ(2, built);
    EXPECT_EQ(2, handedOver);
}

TEST_F(UIFactoryTest, ADialogRunByItsCallbackIsNotShownAgain)
{
    orvane::test::ModalDialogCloser closer;
    int result = -1;
    open([&](orvane::common::IDialogBase* dialog) {
        dialog->dialog()->setModal(true);
        result = dialog->dialog()->exec();
    });
    EXPECT_EQ(QDialog::Rejected, result);
    EXPECT_TRUE(!lastDialog || !lastDialog->isVisible());
    flushDeletions();
    EXPECT_TRUE(lastDialog.isNull());
    EXPECT_TRUE(UIFactory::openedDialogs.isEmpty());
}

TEST_F(UIFactoryTest, AFailedBuildLeavesNothingOpen)
{
    failNextBuild = true;
    EXPECT_THROW(open({}), std::runtime_error);
    EXPECT_TRUE(UIFactory::openedDialogs.isEmpty());
    EXPECT_THROW(UIFactory::openDialogBase(typeid(IProbeDialog), nullptr, sqnd::any(std::tuple<>()), {}),
                 std::runtime_error);
    EXPECT_TRUE(UIFactory::openedDialogs.isEmpty());
}

TEST_F(UIFactoryTest, ADialogWhoseLoadFailsClosesWithoutReachingItsOpener)
{
    auto service = std::make_shared<sqnd::common::AsyncTaskService>();
    UIFactory::dialogBindings[typeid(IPlainDialog)] = [service](const sqnd::any&) {
        auto* dialog = new PlainDialog({});
        dialog->loader = [service]() {
            return service->createTask([](std::shared_ptr<sqnd::common::AsyncTask>) {
                throw std::runtime_error("server gone");
            });
        };
        return static_cast<orvane::common::IDialogBase*>(dialog);
    };
    QStringList shown;
    orvane::client::core::MessageBoxPresenter::setHandler([&](const orvane::client::core::MessageBoxPresenter::Request& r) {
        shown.append(r.text);
        return orvane::client::core::MessageBoxPresenter::Answer{QMessageBox::Ok};
    });
    bool handedOver = false;
    open([&](orvane::common::IDialogBase*) { handedOver = true; });
    QElapsedTimer clock;
    clock.start();
    while (!UIFactory::openedDialogs.isEmpty() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
        flushDeletions();
    }
    orvane::client::core::MessageBoxPresenter::setHandler({});
    EXPECT_FALSE(handedOver);
    EXPECT_TRUE(UIFactory::openedDialogs.isEmpty());
    // One message tells the operator why the dialog did not open.
    EXPECT_EQ(shown, QStringList{QStringLiteral("An error occurred while communicating with the server.")});
    service->shutdown(1000);
}

TEST_F(UIFactoryTest, AtMostThreeWindowsOfOneInterfaceAreOpened)
{
    QList<QPointer<PageContainerWidget>> windows;
    for (int i = 0; i < 4; ++i)
        windows.append(orvane::client::ExternalWindowOpener::open<IProbeDockable>(QStringLiteral("Map"), ArgMap()));
    EXPECT_TRUE(windows.at(0) && windows.at(1) && windows.at(2));
    EXPECT_TRUE(windows.at(2)->isVisible());
    EXPECT_FALSE(windows.at(3));
    EXPECT_EQ(3, UIFactory::getExternalWindowCountBase(typeid(IProbeDockable)));

    // A closed window makes room again.
    delete windows.at(0).data();
    QPointer<PageContainerWidget> again =
        orvane::client::ExternalWindowOpener::open<IProbeDockable>(QStringLiteral("Map"), ArgMap());
    EXPECT_TRUE(again);
    for (const QPointer<PageContainerWidget>& window : windows)
        delete window.data();
    delete again.data();
    flushDeletions();
}

TEST_F(UIFactoryTest, CountsExternalWindowsPerInterfaceAndAsksThemBeforeClosing)
{
    QPointer<PageContainerWidget> first =
        UIFactory::createUndockedWidgetBase(typeid(IProbeDockable), "Map", sqnd::any(std::tuple<ArgMap>()));
    QPointer<PageContainerWidget> second =
        UIFactory::createUndockedWidgetBase(typeid(IProbeDockable), "Map", sqnd::any(std::tuple<ArgMap>()));
    first->show();
    second->show();
    EXPECT_EQ("Map", first->windowTitle());
    EXPECT_EQ(2, UIFactory::getExternalWindowCountBase(typeid(IProbeDockable)));
    EXPECT_EQ(0, UIFactory::getExternalWindowCountBase(typeid(IProbeDialog)));
    EXPECT_TRUE(UIFactory::canExternalWindowsClose());

    // The window's widget received the window's own task manager.
    auto* dockable = dynamic_cast<ProbeDockable*>(first->getDockable());
    ASSERT_NE(nullptr, dockable);
    EXPECT_EQ(first->taskManager(), dockable->manager);

    bool mayLeave = false;
    dockable->registerLeaveBlocker([&]() { return mayLeave; });
    EXPECT_FALSE(UIFactory::canExternalWindowsClose());
    first->close();
    flushDeletions();
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(2, UIFactory::getExternalWindowCountBase(typeid(IProbeDockable)));

    mayLeave = true;
    EXPECT_TRUE(UIFactory::canExternalWindowsClose());
    first->close();
    flushDeletions();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(1, UIFactory::getExternalWindowCountBase(typeid(IProbeDockable)));
}

TEST_F(UIFactoryTest, DockedWidgetsGetTheHostsTaskManager)
{
    ProbeTabPage host;
    std::unique_ptr<orvane::common::IDockableWidgetBase> widget(UIFactory::createDockedWidgetBase(
        typeid(IProbeDockable), host.taskManager(), sqnd::any(std::tuple<ArgMap>(ArgMap{{"a", 1}}))));
    auto* dockable = dynamic_cast<ProbeDockable*>(widget.get());
    ASSERT_NE(nullptr, dockable);
    EXPECT_EQ(host.taskManager(), dockable->manager);
    EXPECT_EQ(1, dockable->pageArgs.value("a").toInt());
    EXPECT_EQ(std::type_index(typeid(IProbeDockable)), widget->interfaceType());
}

TEST_F(UIFactoryTest, CreateTabPacksItsArgumentsAndReturnsOnlyTabsOfTheInterface)
{
    ProbeTabPage page;
    UIFactory::tabBindings[typeid(IProbeTab)] = [](orvane::common::ITabPageBase* host, const sqnd::any& argument) {
        return static_cast<orvane::common::ITabBase*>(
            new ProbeTab(nullptr, host, std::get<0>(sqnd::any_cast<std::tuple<bool>>(argument))));
    };
    auto* tab = dynamic_cast<ProbeTab*>(UIFactory::createTab<IProbeTab>(&page, true));
    ASSERT_NE(nullptr, tab);
    EXPECT_TRUE(tab->flag);
    EXPECT_EQ(&page, tab->page());
    EXPECT_THROW(UIFactory::createTab<IProbeTab>(&page, 1), sqnd::bad_any_cast);

    // A binding that builds some other tab yields null, and that tab is not left behind.
    QPointer<ProbeTab> stray;
    UIFactory::tabBindings[typeid(IProbeDialog)] = [&stray](orvane::common::ITabPageBase* host, const sqnd::any&) {
        stray = new ProbeTab(nullptr, host, false);
        return static_cast<orvane::common::ITabBase*>(stray.data());
    };
    EXPECT_EQ(nullptr, UIFactory::createTab<IProbeDialog>(&page));
    EXPECT_TRUE(stray.isNull());
    UIFactory::tabBindings.clear();
}

} // namespace
