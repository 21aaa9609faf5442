#include "tests/libs/common/CallbackTestSupport.h"
#include "tests/support/LogCapture.h"

#include "libs/common/Callback.h"
#include "libs/common/CallbackHolder.h"

#include <QList>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using namespace orvane::common;
using callback_test::onGuiThread;
using callback_test::waitUntil;

namespace callback_test {
constexpr auto deliveryWatchdog = std::chrono::seconds(5);
} // namespace callback_test

TEST(CallbackDelivery, WithoutContextRunsInTheDeliveringThread)
{
    QThread* ranOn = nullptr;
    int received = 0;
    auto callback = std::make_shared<Callback<int>>(
        [&](int value) {
            ranOn = QThread::currentThread();
            received = value;
        },
        QUuid::createUuid(), nullptr);

    QThread* deliveringThread = nullptr;
    std::thread worker([&] {
        deliveringThread = QThread::currentThread();
        callback->call(7, false);
    });
    worker.join();

    EXPECT_EQ(ranOn, deliveringThread);
    EXPECT_EQ(received, 7);
}

TEST(CallbackDelivery, FromAWorkerRunsOnTheContextThreadAndReturnsAfterIt)
{
    QObject context;
    std::atomic<bool> ran{false};
    std::atomic<bool> ranOnGui{false};
    auto callback = std::make_shared<Callback<QList<int>>>(
        [&](QList<int> values) {
            ranOnGui = onGuiThread();
            ran = values == QList<int>{1, 2};
        },
        QUuid::createUuid(), &context);

    std::atomic<bool> returned{false};
    std::atomic<bool> ranBeforeReturn{false};
    auto delivery = std::async(std::launch::async, [&] {
        callback->call({1, 2}, false);
        ranBeforeReturn = ran.load();
        returned = true;
    });

    // Without the GUI thread's event loop the delivery cannot complete.
    EXPECT_EQ(delivery.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    EXPECT_FALSE(ran);

    ASSERT_TRUE(waitUntil([&] { return returned.load(); }));
    EXPECT_TRUE(ranOnGui);
    EXPECT_TRUE(ranBeforeReturn);
}

TEST(CallbackDelivery, OnTheContextThreadRunsAtOnce)
{
    QObject context;
    bool ran = false;
    auto callback = std::make_shared<Callback<void>>([&] { ran = true; }, QUuid::createUuid(), &context);

    callback->call(false);

    EXPECT_TRUE(ran);
}

TEST(CallbackDelivery, FunctionGetsItsOwnCopyOfThePayload)
{
    QList<int> payload{1};
    auto callback =
        std::make_shared<Callback<QList<int>>>([](QList<int> values) { values.append(2); }, QUuid::createUuid(), nullptr);

    callback->deliver(payload, false, [](QList<int> values) { values.append(3); });

    EXPECT_EQ(payload, QList<int>{1});
}

TEST(CallbackDelivery, DestroyedContextIsRefusedWithItsToken)
{
    auto* context = new QObject;
    bool ran = false;
    const QUuid token = QUuid::createUuid();
    auto callback = std::make_shared<Callback<int>>([&](int) { ran = true; }, token, context);
    delete context;

    orvane::test::LogCapture log;
    callback->call(1, true);

    EXPECT_FALSE(ran);
    EXPECT_TRUE(callback->isContextDestroyed());
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Callback not called because its context object has already been destroyed.")));
    EXPECT_TRUE(log.contains(QtWarningMsg, token.toString()));
    EXPECT_FALSE(callback->isRemoved()); // a refused delivery does not clean up
}

TEST(CallbackDelivery, RemovedCallbackRunsNothingAndSaysNothing)
{
    bool ran = false;
    auto callback = std::make_shared<Callback<int>>([&](int) { ran = true; }, QUuid::createUuid(), nullptr);
    callback->doCleanup();

    orvane::test::LogCapture log;
    callback->deliver(1, false, [&](int) { ran = true; });

    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.entries().isEmpty());
}

TEST(CallbackDelivery, EmptyFunctionIsRefusedWithAWarning)
{
    auto callback = std::make_shared<Callback<int>>(nullptr, QUuid::createUuid(), nullptr);

    orvane::test::LogCapture log;
    callback->call(1, false);

    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Callback without function.")));
}

TEST(CallbackDelivery, CleanupAfterRunsOnceAfterTheFunction)
{
    QObject context;
    QStringList order;
    auto callback = std::make_shared<Callback<int>>([&](int) { order << QStringLiteral("function"); }, QUuid::createUuid(),
                                                    &context);
    callback->addCleanup([&] { order << QStringLiteral("cleanup"); });

    callback->call(1, true);
    callback->call(2, true);

    EXPECT_EQ(order, (QStringList{QStringLiteral("function"), QStringLiteral("cleanup")}));
    EXPECT_TRUE(callback->isRemoved());
}

// The delivering thread must come back however the posted call ends: run, skipped, or dropped
// by Qt together with its receiver. A hung delivery fails the watchdog instead of the run.
TEST(CallbackDelivery, ContextDestroyedWhileTheCallIsQueuedReleasesTheDeliverer)
{
    auto* context = new QObject;
    std::atomic<bool> ran{false};
    auto callback = std::make_shared<Callback<int>>([&](int) { ran = true; }, QUuid::createUuid(), context);

    auto delivery = std::async(std::launch::async, [&] { callback->call(1, false); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // the call is queued, events are not processed
    delete context;

    EXPECT_EQ(delivery.wait_for(callback_test::deliveryWatchdog), std::future_status::ready);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

TEST(CallbackDelivery, RemovalWhileTheCallIsQueuedReleasesTheDeliverer)
{
    QObject context;
    std::atomic<bool> ran{false};
    auto callback = std::make_shared<Callback<int>>([&](int) { ran = true; }, QUuid::createUuid(), &context);

    auto delivery = std::async(std::launch::async, [&] { callback->call(1, false); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    callback->doCleanup();

    EXPECT_EQ(delivery.wait_for(callback_test::deliveryWatchdog), std::future_status::ready);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

TEST(CallbackDelivery, TwoDeliveriesCallTheFunctionTwice)
{
    QObject context;
    std::atomic<int> calls{0};
    auto callback = std::make_shared<Callback<int>>([&](int) { ++calls; }, QUuid::createUuid(), &context);

    auto first = std::async(std::launch::async, [&] { callback->call(1, false); });
    auto second = std::async(std::launch::async, [&] { callback->call(2, false); });
    ASSERT_TRUE(waitUntil([&] {
        return first.wait_for(std::chrono::seconds(0)) == std::future_status::ready
               && second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }));

    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(callback->isRemoved());
}

TEST(CallbackCleanupActions, RunOnceAndCanBeDetached)
{
    auto callback = std::make_shared<Callback<void>>([] {}, QUuid::createUuid(), nullptr);
    int kept = 0;
    int detached = 0;
    callback->addCleanup([&] { ++kept; });
    const auto connection = callback->addCleanup([&] { ++detached; });

    EXPECT_TRUE(callback->removeCleanup(connection));
    callback->doCleanup();
    callback->doCleanup();

    EXPECT_EQ(kept, 1);
    EXPECT_EQ(detached, 0);
}

TEST(CallbackCleanupActions, CleanupWithOtherFollowsThePartner)
{
    auto partner = std::make_shared<Callback<void>>([] {}, QUuid::createUuid(), nullptr);
    auto follower = std::make_shared<Callback<int>>([](int) {}, QUuid::createUuid(), nullptr);

    follower->cleanupWithOther(partner);
    partner->doCleanup();

    EXPECT_TRUE(follower->isRemoved());
}

TEST(CallbackHolderTest, RefusesAMissingHolder)
{
    try {
        CallbackHolder::createCallback<int>(nullptr, [](int) {}, nullptr);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Callbacks must belong to a valid holder instance.");
    }
}

TEST(CallbackHolderTest, KeepsTheGivenTokenAndCleansUpWithTheHolder)
{
    const QUuid token = QUuid::createUuid();
    int cleanups = 0;
    std::shared_ptr<Callback<QList<int>>> callback;
    {
        callback_test::TestHolder holder;
        callback = CallbackHolder::createCallback<QList<int>>(&holder, [](QList<int>) {}, holder.provideContext(), token);
        callback->addCleanup([&] { ++cleanups; });
        EXPECT_EQ(callback->getToken(), token);
        EXPECT_EQ(callback->getContext(), holder.provideContext());
    }
    EXPECT_EQ(cleanups, 1);
    EXPECT_TRUE(callback->isRemoved());
}

TEST(CallbackHolderTest, MakesANewTokenPerCallback)
{
    callback_test::TestHolder holder;
    auto first = CallbackHolder::createCallback<void>(&holder, [] {}, holder.provideContext());
    auto second = CallbackHolder::createCallback<void>(&holder, [] {}, holder.provideContext());

    EXPECT_FALSE(first->getToken().isNull());
    EXPECT_NE(first->getToken(), second->getToken());
}
