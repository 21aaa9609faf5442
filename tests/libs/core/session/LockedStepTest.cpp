// A step run under edit locks gives them back on every end; the fake server records the calls.
#include "tests/remote/small/SmallClientFixture.h"

#include "libs/core/session/LockManager.h"
#include "libs/entity/User.h"
#include "remote/small/RemoteResourceLockService.h"

#include <QSignalSpy>

#include <atomic>
#include <stdexcept>

using namespace orvane;
using common::LockableResource;
using common::ResourceLockType;
using orvane::test::FakeServerScenario;
using orvane::test::waitUntil;

namespace locked_step_test {

using LockedStepFixture = small_client_test::SmallClientFixture<remote::RemoteResourceLockService>;

const QString acquireCall = QStringLiteral("ResourceLockService/acquireLocks");
const QString releaseCall = QStringLiteral("ResourceLockService/releaseLocks");

// Which calls reached the server, in order, among acquire and release.
QStringList lockCalls(orvane::test::FakeServer& server)
{
    QStringList calls;
    for (const auto& request : server.requests())
        if (request.serviceMethod() == acquireCall || request.serviceMethod() == releaseCall)
            calls.append(request.serviceMethod().section(QLatin1Char('/'), 1));
    return calls;
}

} // namespace locked_step_test

using locked_step_test::LockedStepFixture;
using locked_step_test::lockCalls;

TEST_F(LockedStepFixture, TheLocksGoBackHoweverTheStepsTaskEnds)
{
    answerOk(locked_step_test::acquireCall, true);
    answerOk(locked_step_test::releaseCall);

    enum class End { Finish, Fail, Cancel, Timeout };
    for (const End end : {End::Finish, End::Fail, End::Cancel, End::Timeout}) {
        server.clearRequests();
        client::LockManager manager(client);
        manager.addLock(LockableResource::entitySet(db::User::TypeId), ResourceLockType::Write);
        std::atomic<bool> stop{false};
        std::shared_ptr<sqnd::common::AsyncTask> stepTask;
        bool ran = false;
        manager.doLockedAsync([&] {
            ran = true;
            EXPECT_TRUE(manager.isLocked());
            stepTask = taskService->createTask([&, end](std::shared_ptr<sqnd::common::AsyncTask>) {
                if (end == End::Fail)
                    throw std::runtime_error("deleteMap refused");
                while (end != End::Finish && !stop)
                    QThread::msleep(5);
            });
            if (end == End::Timeout)
                stepTask->setTimeout(50);
            return stepTask; // not started: the lock manager starts it
        });
        ASSERT_TRUE(waitUntil(
            [&] { return ran && stepTask && stepTask->getState() != sqnd::common::AsyncTask::Created; }, 10000));
        if (end == End::Cancel)
            stepTask->cancel();
        ASSERT_TRUE(server.waitForRequestCount(locked_step_test::releaseCall, 1, 10000)) << int(end);
        stop = true;
        EXPECT_EQ((QStringList{QStringLiteral("acquireLocks"), QStringLiteral("releaseLocks")}), lockCalls(server)) << int(end);
        EXPECT_FALSE(manager.isLocked());
        ASSERT_TRUE(waitUntil([&] { return !stepTask->isRunning(); }, 10000));
    }
}

TEST_F(LockedStepFixture, TheLocksGoBackWhenTheManagerGoesWhileTheStepRuns)
{
    answerOk(locked_step_test::acquireCall, true);
    answerOk(locked_step_test::releaseCall);
    std::atomic<bool> stop{false};
    std::shared_ptr<sqnd::common::AsyncTask> stepTask;
    {
        client::LockManager manager(client);
        manager.addLock(LockableResource::entity(db::User::TypeId, 7), ResourceLockType::Write);
        manager.doLockedAsync([&] {
            stepTask = taskService->createTask([&](std::shared_ptr<sqnd::common::AsyncTask>) {
                while (!stop)
                    QThread::msleep(5);
            });
            return stepTask->runUnmanaged(); // started by the step itself
        });
        ASSERT_TRUE(waitUntil([&] { return stepTask && stepTask->isRunning(); }, 10000));
    }
    ASSERT_TRUE(server.waitForRequestCount(locked_step_test::releaseCall, 1, 10000));
    stop = true;
    ASSERT_TRUE(waitUntil([&] { return !stepTask->isRunning(); }, 10000));
    // The step's end finds the manager gone: nothing is released twice.
    EXPECT_TRUE(orvane::test::staysFalse([&] { return server.callCount(locked_step_test::releaseCall) > 1; }));
}

TEST_F(LockedStepFixture, LocksGrantedAfterTheManagerWentAreGivenBack)
{
    auto slowGrant = FakeServerScenario::Answer::ok(true);
    slowGrant.delayMs = 300;
    server.addAnswer(locked_step_test::acquireCall, slowGrant);
    answerOk(locked_step_test::releaseCall);
    bool ran = false;
    {
        client::LockManager manager(client);
        manager.addLock(LockableResource::entitySet(db::User::TypeId), ResourceLockType::Write);
        manager.doLockedAsync([&] {
            ran = true;
            return std::shared_ptr<sqnd::common::AsyncTask>();
        });
        ASSERT_TRUE(server.waitForRequest(locked_step_test::acquireCall).has_value());
    }
    ASSERT_TRUE(server.waitForRequestCount(locked_step_test::releaseCall, 1, 10000));
    EXPECT_EQ(server.requestsFor(locked_step_test::acquireCall).first().body,
              server.requestsFor(locked_step_test::releaseCall).first().body);
    EXPECT_FALSE(ran);
}

TEST_F(LockedStepFixture, ARefusedLockRunsNoStepAndReleasesNothing)
{
    answerOk(locked_step_test::acquireCall, false);
    answerOk(QStringLiteral("ResourceLockService/getConcurrentLockOwnerNames"), QJsonArray{});
    client::LockManager manager(client);
    manager.addLock(LockableResource::entitySet(db::User::TypeId), ResourceLockType::Write);
    QSignalSpy failed(&manager, &client::LockManager::lockFailed);
    bool ran = false;
    manager.doLockedAsync([&] {
        ran = true;
        return taskService->createNoOpTask();
    });
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(orvane::test::staysFalse([&] { return server.callCount(locked_step_test::releaseCall) > 0; }));

    // A step that throws gives its locks back before the error travels on.
    server.setScenario({});
    answerOk(locked_step_test::acquireCall, true);
    answerOk(locked_step_test::releaseCall);
    manager.aquire();
    ASSERT_TRUE(waitUntil([&] { return manager.isLocked(); }, 10000));
    EXPECT_THROW(manager.doLockedAsync([]() -> std::shared_ptr<sqnd::common::AsyncTask> {
        throw std::runtime_error("no map");
    }),
                 std::runtime_error);
    EXPECT_FALSE(manager.isLocked());
    EXPECT_TRUE(server.waitForRequestCount(locked_step_test::releaseCall, 1, 10000));
}

TEST_F(LockedStepFixture, AskingAgainAfterALetGoWhileTheAnswerIsUnderWayKeepsTheLocks)
{
    auto slowGrant = FakeServerScenario::Answer::ok(true);
    slowGrant.delayMs = 300;
    server.addAnswer(locked_step_test::acquireCall, slowGrant);
    answerOk(locked_step_test::releaseCall);
    client::LockManager manager(client);
    manager.addLock(LockableResource::entitySet(db::User::TypeId), ResourceLockType::Write);
    QSignalSpy granted(&manager, &client::LockManager::lockAquired);

    manager.aquire();
    manager.release(); // the operator reverts at once...
    manager.aquire();  // ...and starts editing again before the server answered
    ASSERT_TRUE(granted.wait(10000));
    EXPECT_TRUE(manager.isLocked());
    EXPECT_EQ(1, server.callCount(locked_step_test::acquireCall));
    EXPECT_TRUE(orvane::test::staysFalse([&] { return server.callCount(locked_step_test::releaseCall) > 0; }));
}
