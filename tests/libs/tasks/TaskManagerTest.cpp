#include "tests/libs/tasks/TaskTestFixture.h"

#include "libs/tasks/TaskManager.h"

#include "tests/support/LogCapture.h"

#include <QElapsedTimer>

using sqnd::common::AsyncTask;
using sqnd::common::CancellableOnly;
using sqnd::common::ManagedTaskBehaviour;
using sqnd::common::TaggedTaskManager;
using sqnd::common::TaskManager;
using sqnd::common::WaitOnExitEnabled;
using sqnd::common::WaitOnExitEnabledChild;
using sqnd::common::WaitOnExitEnabledRoot;

namespace taskmanagertest {
// A screen-like owner that records what its manager reports.
template <typename Policy>
class RecordingManager : public TaskManager<Policy>
{
public:
    using TaskManager<Policy>::TaskManager;
    QList<bool> reports;

protected:
    void pendingManagedTaskChanged(bool hasPending) override { reports << hasPending; }
};
} // namespace taskmanagertest
using taskmanagertest::RecordingManager;

class TaskManagerTest : public TaskTestFixture
{
protected:
    std::shared_ptr<AsyncTask> sleeping(int ms)
    {
        return service->createTask([ms](std::shared_ptr<AsyncTask>) { QThread::msleep(ms); });
    }
};

TEST_F(TaskManagerTest, RootWaitsForItsTasksWhenDestroyed)
{
    bool continuationRan = false;
    auto task = sleeping(150);
    task->onFinished([&](std::shared_ptr<AsyncTask>) { continuationRan = true; });
    {
        TaskManager<WaitOnExitEnabledRoot> manager(service);
        task->runManaged(&manager);
        EXPECT_TRUE(manager.hasPendingManagedTask());
    }
    EXPECT_TRUE(continuationRan);
    EXPECT_EQ(task->getState(), AsyncTask::Finished);
}

TEST_F(TaskManagerTest, ExitPolicyPerManagerAndBehaviour)
{
    struct Case
    {
        const char* name;
        int policy; // 0 root, 1 cancel-only
        ManagedTaskBehaviour behaviour;
        AsyncTask::State expected;
    };
    const Case cases[] = {
        {"root awaits", 0, ManagedTaskBehaviour::WaitOnExit, AsyncTask::Finished},
        {"root cancels cancel-on-exit", 0, ManagedTaskBehaviour::CancelOnExit, AsyncTask::Canceled},
        {"cancel-only cancels awaited", 1, ManagedTaskBehaviour::WaitOnExit, AsyncTask::Canceled},
        {"cancel-only cancels", 1, ManagedTaskBehaviour::CancelOnExit, AsyncTask::Canceled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = sleeping(100);
        if (c.policy == 0) {
            TaskManager<WaitOnExitEnabledRoot> manager;
            task->runManaged(&manager, std::nullopt, c.behaviour);
        } else {
            TaskManager<CancellableOnly> manager;
            task->runManaged(&manager, std::nullopt, c.behaviour);
        }
        EXPECT_EQ(task->getState(), c.expected);
    }
}

TEST_F(TaskManagerTest, WaitOnExitIsBounded)
{
    orvane::test::LogCapture log;
    Gate gate;
    auto task = service->createTask([&](std::shared_ptr<AsyncTask>) { gate.wait(); });
    QElapsedTimer clock;
    clock.start();
    {
        TaskManager<WaitOnExitEnabledRoot> manager;
        manager.setExitTimeout(100);
        task->runManaged(&manager);
    }
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(task->getState(), AsyncTask::Canceled);
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("still running after 100 ms")));
    gate.open = true;
}

TEST_F(TaskManagerTest, PendingStateFollowsTheTasksAndReachesTheParent)
{
    RecordingManager<WaitOnExitEnabledRoot> page;
    RecordingManager<WaitOnExitEnabledChild> tab(&page);
    TaggedTaskManager<WaitOnExitEnabled>* handedAround = &tab; // the form dockable factories receive
    ASSERT_NE(handedAround, nullptr);

    Gate gate;
    auto task = service->createTask([&](std::shared_ptr<AsyncTask>) { gate.wait(); });
    task->runManaged(&tab);
    EXPECT_TRUE(tab.hasPendingManagedTask());
    EXPECT_TRUE(page.hasPendingManagedTask());

    gate.open = true;
    ASSERT_TRUE(waitUntil([&] { return !page.hasPendingManagedTask(); }));
    EXPECT_FALSE(tab.hasPendingManagedTask());
    EXPECT_EQ(tab.reports, (QList<bool>{true, false}));
    EXPECT_EQ(page.reports, (QList<bool>{true, false}));
}

TEST_F(TaskManagerTest, ManagerHoldsTasksOnlyWeakly)
{
    TaskManager<WaitOnExitEnabledRoot> manager;
    std::weak_ptr<AsyncTask> weak;
    {
        auto task = service->createNoOpTask();
        manager.addManagedTaskBase(task, true, ManagedTaskBehaviour::WaitOnExit);
        weak = task;
        EXPECT_TRUE(manager.hasPendingManagedTask());
    }
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(manager.hasPendingManagedTask());
}
