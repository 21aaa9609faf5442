#include "tests/libs/tasks/TaskTestFixture.h"

#include "tests/support/LogCapture.h"

#include <QObject>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>

#include <stdexcept>

using sqnd::common::AsyncTask;
using sqnd::common::DelegateConnection;

class AsyncTaskTest : public TaskTestFixture
{
};

TEST_F(AsyncTaskTest, BodyRunsOnWorkerAndContinuationsOnGuiThreadInOrder)
{
    std::atomic<bool> bodyOnGui{true};
    QStringList events;
    bool continuationsOnGui = true;
    auto note = [&](const QString& name) {
        events << name;
        continuationsOnGui = continuationsOnGui && onGuiThread();
    };

    auto task = service->createTask([&](std::shared_ptr<AsyncTask>) { bodyOnGui = onGuiThread(); });
    task->onStarted([&](std::shared_ptr<AsyncTask> t) { note(QStringLiteral("started %1").arg(t->getState())); })
        ->onFinished([&](std::shared_ptr<AsyncTask>) { note(QStringLiteral("finished")); })
        ->onFailed([&](std::shared_ptr<AsyncTask>) { note(QStringLiteral("failed")); })
        ->onEnded([&](std::shared_ptr<AsyncTask>, bool ok) { note(QStringLiteral("ended %1").arg(ok)); });
    EXPECT_EQ(task->getState(), AsyncTask::Created);

    task->runUnmanaged();
    EXPECT_TRUE(task->isRunning());
    ASSERT_TRUE(waitUntil([&] { return events.size() == 3; }));

    EXPECT_FALSE(bodyOnGui.load());
    EXPECT_TRUE(continuationsOnGui);
    EXPECT_EQ(events, (QStringList{"started 3", "finished", "ended 1"}));
    EXPECT_EQ(task->getState(), AsyncTask::Finished);
    EXPECT_FALSE(task->getStoredException());
}

TEST_F(AsyncTaskTest, ThrowingBodyFailsTheTaskAndStoresItsException)
{
    bool failedSeen = false;
    bool endedOk = true;
    auto task = service->createTask([](std::shared_ptr<AsyncTask>) { throw std::runtime_error("disk on fire"); });
    task->onFailed([&](std::shared_ptr<AsyncTask>) { failedSeen = true; })
        ->onEnded([&](std::shared_ptr<AsyncTask>, bool ok) { endedOk = ok; });

    task->runSync();

    EXPECT_TRUE(failedSeen);
    EXPECT_FALSE(endedOk);
    EXPECT_EQ(task->getState(), AsyncTask::Failed);
    ASSERT_TRUE(task->getStoredException());
    try {
        task->throwStoredException();
        FAIL() << "no exception rethrown";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "disk on fire");
    }
    EXPECT_THROW(task->runSync(true), std::runtime_error);
}

TEST_F(AsyncTaskTest, TimeoutEndsTheTaskWhileItsBodyIsStillUnderWay)
{
    Gate gate;
    bool timedOut = false;
    bool finished = false;
    auto task = service->createTask([&](std::shared_ptr<AsyncTask>) { gate.wait(); });
    task->setTimeout(50)
        ->onTimeout([&](std::shared_ptr<AsyncTask> t) { timedOut = t->getState() == AsyncTask::TimedOut; })
        ->onFinished([&](std::shared_ptr<AsyncTask>) { finished = true; });

    task->runUnmanaged();
    ASSERT_TRUE(waitUntil([&] { return timedOut; }));
    gate.open = true;
    EXPECT_TRUE(orvane::test::staysFalse([&] { return finished || task->getState() != AsyncTask::TimedOut; }, 50));

    EXPECT_FALSE(finished);
    EXPECT_EQ(task->getState(), AsyncTask::TimedOut);
}

TEST_F(AsyncTaskTest, CancelEndsARunningTaskAndLaterOutcomeIsDropped)
{
    Gate gate;
    bool canceled = false;
    bool finished = false;
    bool endedOk = true;
    auto task = service->createTask([&](std::shared_ptr<AsyncTask>) { gate.wait(); });
    task->onCanceled([&](std::shared_ptr<AsyncTask>) { canceled = true; })
        ->onFinished([&](std::shared_ptr<AsyncTask>) { finished = true; })
        ->onEnded([&](std::shared_ptr<AsyncTask>, bool ok) { endedOk = ok; });

    task->runUnmanaged();
    ASSERT_TRUE(waitUntil([&] { return task->getState() == AsyncTask::Running; }));
    task->cancel();
    ASSERT_TRUE(waitUntil([&] { return canceled; }));
    gate.open = true;
    EXPECT_TRUE(orvane::test::staysFalse([&] { return finished || endedOk; }, 50));

    EXPECT_FALSE(finished);
    EXPECT_FALSE(endedOk);
    EXPECT_EQ(task->getState(), AsyncTask::Canceled);
    EXPECT_FALSE(task->isRunning());
}

TEST_F(AsyncTaskTest, CancelOfATaskThatWasNeverStartedDoesNothing)
{
    bool canceled = false;
    auto task = service->createNoOpTask();
    task->onCanceled([&](std::shared_ptr<AsyncTask>) { canceled = true; });
    task->cancel();
    EXPECT_TRUE(orvane::test::staysFalse([&] { return canceled; }, 50));
    EXPECT_FALSE(canceled);
    EXPECT_EQ(task->getState(), AsyncTask::Created);
}

TEST_F(AsyncTaskTest, ThrowingFinishedContinuationFailsTheTask)
{
    bool failed = false;
    bool secondFinishedRan = false;
    auto task = service->createNoOpTask();
    task->onFinished([](std::shared_ptr<AsyncTask>) { throw std::runtime_error("bad step"); })
        ->onFinished([&](std::shared_ptr<AsyncTask>) { secondFinishedRan = true; })
        ->onFailed([&](std::shared_ptr<AsyncTask>) { failed = true; });

    orvane::test::LogCapture log;
    task->runSync();

    EXPECT_TRUE(failed);
    EXPECT_FALSE(secondFinishedRan);
    EXPECT_EQ(task->getState(), AsyncTask::Failed);
    EXPECT_THROW(task->throwStoredException(), std::runtime_error);
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("bad step")));
}

TEST_F(AsyncTaskTest, DisconnectedContinuationDoesNotRun)
{
    int calls = 0;
    DelegateConnection connection;
    auto task = service->createNoOpTask();
    task->onFinished([&](std::shared_ptr<AsyncTask>) { ++calls; }, false, &connection);
    EXPECT_TRUE(connection.isConnected());
    EXPECT_TRUE(connection.disconnect());
    EXPECT_FALSE(connection.disconnect());

    task->runSync();
    EXPECT_EQ(calls, 0);
}

TEST_F(AsyncTaskTest, TaskCanRunAgainAfterItEnded)
{
    std::atomic<int> runs{0};
    int finished = 0;
    auto task = service->createTask([&](std::shared_ptr<AsyncTask>) { ++runs; });
    task->onFinished([&](std::shared_ptr<AsyncTask>) { ++finished; });
    task->runSync();
    task->runSync();
    EXPECT_EQ(runs.load(), 2);
    EXPECT_EQ(finished, 2);
}

TEST_F(AsyncTaskTest, RunSyncFromAWorkerWaitsForTheInnerTask)
{
    std::atomic<bool> innerDone{false};
    std::atomic<bool> sawInnerDone{false};
    auto inner = service->createTask([&](std::shared_ptr<AsyncTask>) {
        QThread::msleep(30);
        innerDone = true;
    });
    auto outer = service->createTask([&](std::shared_ptr<AsyncTask>) {
        inner->runSync();
        sawInnerDone = innerDone.load();
    });
    outer->runSync();
    EXPECT_TRUE(sawInnerDone.load());
}

TEST_F(AsyncTaskTest, ProgressReachesContinuationsOnGuiThread)
{
    QList<int> seen;
    bool onGui = true;
    auto task = service->createTask([](std::shared_ptr<AsyncTask> t) {
        t->setProgress(40);
        t->setProgress(100);
    });
    task->onProgress([&](std::shared_ptr<AsyncTask>, int value) {
        seen << value;
        onGui = onGui && onGuiThread();
    });
    task->runSync();
    ASSERT_TRUE(waitUntil([&] { return seen.size() >= 2; }));
    EXPECT_EQ(seen, (QList<int>{40, 100}));
    EXPECT_TRUE(onGui);
    EXPECT_EQ(task->getProgress(), 100);
}

TEST_F(AsyncTaskTest, MaintainedObjectsLiveUntilTheEndOrForTheTaskLifetime)
{
    auto untilEnd = std::make_shared<QObject>();
    auto forLifetime = std::make_shared<QObject>();
    std::weak_ptr<QObject> weakUntilEnd = untilEnd;
    std::weak_ptr<QObject> weakForLifetime = forLifetime;

    auto task = service->createNoOpTask();
    task->addMaintainedObject(std::move(untilEnd), false)->addMaintainedObject(std::move(forLifetime), true);
    EXPECT_FALSE(weakUntilEnd.expired());

    task->runSync();
    EXPECT_TRUE(weakUntilEnd.expired());
    EXPECT_FALSE(weakForLifetime.expired());

    task.reset();
    // The worker lets go of the task just after the end was reported.
    EXPECT_TRUE(waitUntil([&] { return weakForLifetime.expired(); }));
}

TEST_F(AsyncTaskTest, StartedTaskStaysAliveUntilItEnds)
{
    Gate gate;
    bool finished = false;
    std::weak_ptr<AsyncTask> weak;
    {
        auto task = service->createTask([&](std::shared_ptr<AsyncTask>) { gate.wait(); });
        task->onFinished([&](std::shared_ptr<AsyncTask>) { finished = true; });
        task->runUnmanaged();
        weak = task;
    }
    EXPECT_FALSE(weak.expired());
    gate.open = true;
    ASSERT_TRUE(waitUntil([&] { return finished; }));
    ASSERT_TRUE(waitUntil([&] { return weak.expired(); }));
}

TEST_F(AsyncTaskTest, TaskCountsReachZeroRunningWhenTasksEnd)
{
    QSignalSpy spy(service.get(), &sqnd::common::AsyncTaskService::numberOfTasksChanged);
    Gate gate;
    auto task = service->createTask([&](std::shared_ptr<AsyncTask>) { gate.wait(); });
    task->runUnmanaged();
    ASSERT_TRUE(waitUntil([&] { return service->numberOfRunningTasks() == 1 && !spy.isEmpty(); }));
    EXPECT_EQ(spy.last().at(1).toInt(), 1);

    gate.open = true;
    ASSERT_TRUE(waitUntil([&] { return !spy.isEmpty() && spy.last().at(1).toInt() == 0; }));
    EXPECT_EQ(service->numberOfRunningTasks(), 0);
}

TEST_F(AsyncTaskTest, ShutdownTerminatesWhatIsStillPendingAndLogsIt)
{
    Gate gate;
    bool terminated = false;
    auto task = service->createTask([&](std::shared_ptr<AsyncTask>) { gate.wait(); });
    task->onTerminated([&](std::shared_ptr<AsyncTask>) {
        terminated = true;
        gate.open = true;
    });
    task->runUnmanaged();
    ASSERT_TRUE(waitUntil([&] { return task->getState() == AsyncTask::Running; }));

    orvane::test::LogCapture log;
    EXPECT_FALSE(service->shutdown(100));
    EXPECT_TRUE(terminated);
    EXPECT_EQ(task->getState(), AsyncTask::Terminated);
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("still pending at shutdown")));
    gate.open = true;
}
