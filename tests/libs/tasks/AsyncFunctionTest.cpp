#include "tests/libs/tasks/TaskTestFixture.h"

#include "tests/support/LogCapture.h"

#include <QList>
#include <QSet>

#include <stdexcept>

using sqnd::common::AsyncFunction;
using sqnd::common::AsyncTask;

class AsyncFunctionTest : public TaskTestFixture
{
protected:
    template <typename F>
    static QString errorText(F&& action)
    {
        try {
            action();
        } catch (const std::runtime_error& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }

    static QString storedText(const std::shared_ptr<AsyncTask>& task)
    {
        return errorText([&] { task->throwStoredException(); });
    }
};

TEST_F(AsyncFunctionTest, ConversionNeedsTheExactResultType)
{
    const QString mismatch = QStringLiteral("Cannot convert AsyncTask to desired AsyncFunction.");
    std::shared_ptr<AsyncTask> plain = service->createTask([](std::shared_ptr<AsyncTask>) {});
    std::shared_ptr<AsyncTask> noOp = service->createNoOpTask();
    auto list = service->createFunction<QList<int>>([](std::shared_ptr<AsyncFunction<QList<int>>>) {});
    std::shared_ptr<AsyncTask> listAsPlain = list;

    EXPECT_EQ(errorText([&] { plain->asFunction<int>(); }), mismatch);
    EXPECT_EQ(errorText([&] { noOp->asFunction<bool>(); }), mismatch);
    EXPECT_EQ(errorText([&] { listAsPlain->asFunction<QSet<int>>(); }), mismatch);
    EXPECT_EQ(errorText([&] { plain->onFinishedAs<bool>([](bool) {}); }), mismatch);

    auto back = listAsPlain->asFunction<QList<int>>();
    EXPECT_EQ(back.get(), list.get());
    EXPECT_EQ(back.use_count(), list.use_count()); // shares the one ownership
}

TEST_F(AsyncFunctionTest, ResultSetWhileRunningReachesTypedContinuations)
{
    orvane::test::LogCapture log;
    QList<int> received;
    int calls = 0;
    auto task = service->createFunction<QList<int>>([](std::shared_ptr<AsyncFunction<QList<int>>> t) {
        t->setResult({1});
        t->setResult({1, 2, 3}); // a later value replaces the earlier one
    });
    auto typed = task->onFinishedAs<QList<int>>([&](QList<int> value) {
        received = value;
        ++calls;
    });
    EXPECT_EQ(typed.get(), task.get());

    task->runSync();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received, (QList<int>{1, 2, 3}));
    EXPECT_EQ(task->getResult(), (QList<int>{1, 2, 3}));
    const QString line = QStringLiteral("Task's ( %1 ) result set.")
                             .arg(reinterpret_cast<qint64>(static_cast<const void*>(task.get())));
    EXPECT_EQ(log.count(line), 2);
}

TEST_F(AsyncFunctionTest, TaskWithoutResultFinishesButItsResultCannotBeRead)
{
    const QString noResult = QStringLiteral("Task finished without providing a result.");
    bool callbackCalled = false;
    bool failed = false;
    auto task = service->createFunction<int>([](std::shared_ptr<AsyncFunction<int>>) {});
    continueAsAsyncFunction(task.get(), [&](int) { callbackCalled = true; }, true)
        ->onFailed([&](std::shared_ptr<AsyncTask>) { failed = true; });

    task->runSync();

    EXPECT_FALSE(callbackCalled);
    EXPECT_TRUE(failed);
    EXPECT_EQ(storedText(task), noResult);
    EXPECT_EQ(errorText([&] { task->getResult(); }), noResult);
}

TEST_F(AsyncFunctionTest, ContinueAsAsyncFunctionPassesTheResultOnce)
{
    QString received;
    int calls = 0;
    auto task = service->createFunction<QString>([](std::shared_ptr<AsyncFunction<QString>> t) { t->setResult("done"); });
    auto same = continueAsAsyncFunction(task, [&](QString value) {
        received = value;
        ++calls;
    });
    EXPECT_EQ(same.get(), task.get());
    task->runSync();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received, QStringLiteral("done"));
}

TEST_F(AsyncFunctionTest, SetResultOutsideRunningThrowsUnlessTheTaskWasStoppedFromOutside)
{
    const QString notRunning = QStringLiteral("Result can only be set while task is running.");

    // Not started yet.
    auto fresh = service->createFunction<int>([](std::shared_ptr<AsyncFunction<int>>) {});
    EXPECT_EQ(errorText([&] { fresh->setResult(1); }), notRunning);

    // Finished.
    auto finished = service->createFunction<int>([](std::shared_ptr<AsyncFunction<int>> t) { t->setResult(1); });
    finished->runSync();
    EXPECT_EQ(errorText([&] { finished->setResult(2); }), notRunning);
    EXPECT_EQ(finished->getResult(), 1);

    // Cancelled or timed out while the body runs: the late result is dropped without a trace.
    struct Case
    {
        const char* name;
        int timeout;
        bool cancel;
        AsyncTask::State expected;
    };
    const Case cases[] = {{"cancelled", 0, true, AsyncTask::Canceled}, {"timed out", 30, false, AsyncTask::TimedOut}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Gate gate;
        std::atomic<bool> bodyDone{false};
        auto task = service->createFunction<int>([&](std::shared_ptr<AsyncFunction<int>> t) {
            gate.wait();
            t->setResult(7);
            bodyDone = true;
        });
        task->setTimeout(c.timeout)->runUnmanaged();
        ASSERT_TRUE(waitUntil([&] { return task->getState() == AsyncTask::Running || task->getState() == c.expected; }));
        if (c.cancel)
            task->cancel();
        ASSERT_TRUE(waitUntil([&] { return task->getState() == c.expected; }));

        orvane::test::LogCapture log;
        gate.open = true;
        ASSERT_TRUE(waitUntil([&] { return bodyDone.load(); }));
        // The late result is dropped.
        EXPECT_TRUE(orvane::test::staysFalse(
            [&] { return task->getState() != c.expected || log.contains(QStringLiteral("result set.")); }, 50));
        EXPECT_EQ(task->getState(), c.expected);
        EXPECT_FALSE(task->getStoredException());
        EXPECT_FALSE(log.contains(QStringLiteral("result set.")));
        EXPECT_THROW(task->getResult(), std::runtime_error);
    }
}

TEST_F(AsyncFunctionTest, ThrowingSetResultFailsTheTask)
{
    // A body that stores into another task which is not running fails its own task.
    auto other = service->createFunction<int>([](std::shared_ptr<AsyncFunction<int>>) {});
    auto task = service->createTask([&](std::shared_ptr<AsyncTask>) { other->setResult(3); });
    task->runSync();
    EXPECT_EQ(task->getState(), AsyncTask::Failed);
    EXPECT_EQ(storedText(task), QStringLiteral("Result can only be set while task is running."));
}

TEST_F(AsyncFunctionTest, ResultIsClearedWhenTheTaskStartsAgain)
{
    bool provide = true;
    auto task = service->createFunction<bool>([&](std::shared_ptr<AsyncFunction<bool>> t) {
        if (provide)
            t->setResult(true);
    });
    task->runSync();
    EXPECT_TRUE(task->getResult());

    provide = false;
    task->runSync();
    EXPECT_THROW(task->getResult(), std::runtime_error);
}

TEST_F(AsyncFunctionTest, BoolBodyReportingFalseFailsTheTask)
{
    auto task = service->createFunction<int>([](std::shared_ptr<AsyncFunction<int>> t) -> bool {
        t->setResult(5);
        return false;
    });
    task->runSync();
    EXPECT_EQ(task->getState(), AsyncTask::Failed);
    EXPECT_TRUE(task->getStoredException());
}

TEST_F(AsyncFunctionTest, NewTypedTaskIsRegisteredButDoesNotRunUntilStarted)
{
    const int before = service->numberOfTasks();
    std::atomic<bool> ran{false};
    auto task = service->createFunction<int>([&](std::shared_ptr<AsyncFunction<int>>) { ran = true; });
    EXPECT_EQ(service->numberOfTasks(), before + 1);
    EXPECT_TRUE(orvane::test::staysFalse([&] { return ran.load(); }, 50));
    EXPECT_FALSE(ran.load());
    EXPECT_EQ(task->getState(), AsyncTask::Created);
}
