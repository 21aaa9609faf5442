#include "libs/core/widgets/makeOverlaySpinnerOn.h"
#include "tests/libs/tasks/TaskTestFixture.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <thread>

using orvane::client::makeOverlaySpinnerOn;
using orvane::client::makeOverlaySpinnerOnMainWindow;
using orvane::client::OverlayWaitingSpinner;
using sqnd::common::AsyncTask;

class OverlayWaitingSpinnerTest : public TaskTestFixture
{
protected:
    void SetUp() override
    {
        TaskTestFixture::SetUp();
        widget = std::make_unique<QWidget>();
        widget->resize(400, 300);
        widget->show();
    }

    // deleteLater outside a running event loop waits for deferred deletions to be sent.
    static bool waitUntilGone(const QPointer<OverlayWaitingSpinner>& spinner)
    {
        return waitUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return spinner.isNull();
        });
    }

    std::unique_ptr<QWidget> widget;
};

TEST_F(OverlayWaitingSpinnerTest, CoversItsWidgetAndFollowsItsSize)
{
    auto spinner = makeOverlaySpinnerOn(widget.get(), true, QStringLiteral("Please wait..."), false);
    EXPECT_EQ(spinner->parentWidget(), widget.get());
    EXPECT_EQ(spinner->coveredWidget(), widget.get());
    EXPECT_EQ(spinner->text(), QStringLiteral("Please wait..."));
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_TRUE(spinner->isSpinning());
    EXPECT_EQ(spinner->geometry(), widget->rect());
    EXPECT_TRUE(widget->isEnabled());

    widget->resize(640, 480);
    EXPECT_EQ(spinner->geometry(), QRect(0, 0, 640, 480));
}

TEST_F(OverlayWaitingSpinnerTest, DisablingFlagLocksTheWidgetUntilTheSpinnerGoes)
{
    QPointer<OverlayWaitingSpinner> watched;
    {
        auto spinner = makeOverlaySpinnerOn(widget.get(), true, QString(), true);
        watched = spinner.get();
        EXPECT_FALSE(widget->isEnabled());
    }
    ASSERT_TRUE(waitUntilGone(watched));
    EXPECT_TRUE(widget->isEnabled());
}

TEST_F(OverlayWaitingSpinnerTest, TaskKeepsTheSpinnerExactlyWhileItRuns)
{
    Gate gate;
    auto task = service->createTask([&](std::shared_ptr<AsyncTask>) { gate.wait(); });
    QPointer<OverlayWaitingSpinner> watched;
    {
        auto spinner = makeOverlaySpinnerOn(widget.get(), true, QStringLiteral("Please wait..."), false);
        watched = spinner.get();
        task->addMaintainedObject(spinner, false);
    }
    task->runUnmanaged();
    ASSERT_TRUE(waitUntil([&] { return task->getState() == AsyncTask::Running; }));
    // The running task holds the spinner.
    EXPECT_TRUE(orvane::test::staysFalse([&] { return watched.isNull(); }, 50));

    gate.open = true;
    ASSERT_TRUE(waitUntil([&] { return !task->isRunning(); }));
    ASSERT_TRUE(waitUntilGone(watched));
}

TEST_F(OverlayWaitingSpinnerTest, LastReferenceMayGoAfterTheWidgetOrOnAnotherThread)
{
    // The widget took the spinner down with it: the late release must not touch it.
    auto early = makeOverlaySpinnerOn(widget.get(), true, QString(), false);
    widget.reset();
    early.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Released on a worker: the removal still happens on the spinner's own thread.
    auto other = std::make_unique<QWidget>();
    auto spinner = makeOverlaySpinnerOn(other.get(), true, QString(), false);
    QPointer<OverlayWaitingSpinner> watched = spinner.get();
    std::thread releaser([held = std::move(spinner)]() mutable { held.reset(); });
    releaser.join();
    ASSERT_TRUE(waitUntilGone(watched));
}

TEST_F(OverlayWaitingSpinnerTest, WithoutASessionTheMainWindowSpinnerCoversTheActiveWindow)
{
    widget->activateWindow();
    QApplication::setActiveWindow(widget.get());
    auto spinner = makeOverlaySpinnerOnMainWindow(true, QStringLiteral("Please wait..."), false);
    EXPECT_EQ(spinner->coveredWidget(), QApplication::activeWindow());
}
