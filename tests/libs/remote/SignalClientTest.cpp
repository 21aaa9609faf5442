#include "tests/libs/remote/RemoteTestFixture.h"
#include "tests/support/LogCapture.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace orvane;
using orvane::test::FakeServerScenario;
using remote_test::RemoteFixture;
using remote_test::TestHolder;
using remote_test::waitUntil;

TEST_F(RemoteFixture, PushChannelAuthenticatesWhenAskedAndRenewsWithTheCurrentToken)
{
    remote::RemoteServiceBase::setCurrentToken(QStringLiteral("first-token"));
    remote::RemoteServiceBase::setCurrentCompanyId(5);
    openPushChannel();
    // Nothing before the session starts.
    EXPECT_TRUE(orvane::test::staysFalse([&] { return !server.authenticateFrames().isEmpty(); }, 100));

    test::LogCapture log;
    signalClient->authenticate();
    const auto first = server.waitForAuthenticate();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->value(QStringLiteral("token")).toString(), QStringLiteral("first-token"));
    EXPECT_EQ(first->value(QStringLiteral("companyId")).toInt(), 5);

    remote::RemoteServiceBase::setCurrentToken(QStringLiteral("second-token"));
    signalClient->renewAuthToken();
    ASSERT_TRUE(server.waitForAuthenticateCount(2));
    EXPECT_EQ(server.authenticateFrames().at(1).value(QStringLiteral("token")).toString(),
              QStringLiteral("second-token"));

    const QString logged = log.messages().join(QLatin1Char('\n'));
    EXPECT_FALSE(logged.contains(QStringLiteral("first-token")));
    EXPECT_FALSE(logged.contains(QStringLiteral("second-token")));
}

TEST_F(RemoteFixture, ReconnectAuthenticatesTheNewChannelAgain)
{
    remote::RemoteServiceBase::setCurrentToken(QStringLiteral("token"));
    openPushChannel();
    signalClient->authenticate();
    ASSERT_TRUE(server.waitForAuthenticateCount(1));

    signalClient->reconnect();

    ASSERT_TRUE(server.waitForAuthenticateCount(2));
    EXPECT_TRUE(server.waitForClientCount(1));
}

TEST_F(RemoteFixture, PushedCallbackRunsItsFunctionOnTheGuiThread)
{
    openPushChannel();
    TestHolder holder;
    std::atomic<bool> ran{false};
    std::atomic<bool> onGui{false};
    QList<int> received;
    auto callback = common::CallbackHolder::createCallback<QList<int>>(
        &holder,
        [&](QList<int> values) {
            onGui = QThread::currentThread() == QCoreApplication::instance()->thread();
            received = values;
            ran = true;
        },
        holder.provideContext());
    proxy->registerCallback(callback);

    ASSERT_EQ(server.pushCallback(callback->getToken().toString(), QJsonArray{1, 2, 3}, QStringLiteral("QList<int>")), 1);

    ASSERT_TRUE(waitUntil([&] { return ran.load(); }));
    EXPECT_TRUE(onGui);
    EXPECT_EQ(received, (QList<int>{1, 2, 3}));
    EXPECT_TRUE(proxy->isRegistered(callback->getToken())); // delivered as often as the server pushes
}

TEST_F(RemoteFixture, UnknownSignalIsWarnedAbout)
{
    openPushChannel();
    test::LogCapture log;

    server.pushSignal(QStringLiteral("noSuchSignal"), QJsonObject{{QStringLiteral("x"), 1}});

    ASSERT_TRUE(log.waitFor(QStringLiteral("No signal with name")));
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("\"noSuchSignal\" is present in \"TestService\"")));
}

TEST_F(RemoteFixture, SignalAddressedToAnotherServiceIsWarnedAbout)
{
    openPushChannel();
    test::LogCapture log;

    server.pushFrame(QByteArrayLiteral(
        R"({"signal":{"signalName":"exportProgress","service":"NoSuchService","params":{"progressPercentage":4}}})"));

    ASSERT_TRUE(log.waitFor(QStringLiteral("No service receives the pushed signal")));
    EXPECT_FALSE(log.contains(QStringLiteral("Signal received in TestService")));
}

TEST_F(RemoteFixture, UnreadableFramesAreDroppedWithAWarning)
{
    openPushChannel();
    test::LogCapture log;

    server.pushFrame(QByteArrayLiteral("{\"signal\": [1, 2"));
    server.pushFrame(QByteArrayLiteral(R"({"signal":{"signalName":"a"},"callback":{}})"));

    ASSERT_TRUE(waitUntil([&] { return log.count(QStringLiteral("Dropped an unreadable push frame:")) == 2; }));
    EXPECT_TRUE(signalClient->isConnected());
}

TEST_F(RemoteFixture, CleanedUpCallbackTellsTheServerExactlyOnce)
{
    server.addAnswer(QStringLiteral("TestService/_removeCallback"), FakeServerScenario::Answer::ok());
    auto callback = std::make_shared<common::Callback<QList<int>>>([](QList<int>) {}, QUuid::createUuid(), nullptr);
    proxy->registerCallback(callback);
    proxy->registerCallback(callback); // handed to a second call: still one registration

    callback->doCleanup();
    callback->doCleanup();

    ASSERT_TRUE(server.waitForRequestCount(QStringLiteral("TestService/_removeCallback"), 1));
    EXPECT_TRUE(orvane::test::staysFalse([&] { return server.requestsFor(QStringLiteral("TestService/_removeCallback")).size() > 1; }));
    const auto requests = server.requestsFor(QStringLiteral("TestService/_removeCallback"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().json().value(QStringLiteral("callback")).toString(), callback->getToken().toString());
    EXPECT_FALSE(proxy->isRegistered(callback->getToken()));
}

TEST_F(RemoteFixture, CallbackRemovedByTheServerIsNotReportedBack)
{
    openPushChannel();
    server.addAnswer(QStringLiteral("TestService/_removeCallback"), FakeServerScenario::Answer::ok());
    auto callback = std::make_shared<common::Callback<QList<int>>>([](QList<int>) {}, QUuid::createUuid(), nullptr);
    proxy->registerCallback(callback);

    server.pushFrame(QStringLiteral(R"({"callback":{"signalName":"%1","removed":true}})")
                         .arg(callback->getToken().toString())
                         .toUtf8());

    ASSERT_TRUE(waitUntil([&] { return callback->isRemoved(); }));
    EXPECT_FALSE(proxy->isRegistered(callback->getToken()));
    EXPECT_TRUE(orvane::test::staysFalse([&] { return !server.requestsFor(QStringLiteral("TestService/_removeCallback")).isEmpty(); }));
}

TEST_F(RemoteFixture, StoppedHeartbeatsReportALostServer)
{
    QSignalSpy lost(serverControl.get(), &common::ServerControlService::serverLost);
    // Beats far more often than the limit, so that a loaded machine does not miss the limit.
    server.setHeartbeatInterval(100);
    signalClient->setHeartbeatTimeout(1500);
    openPushChannel();

    EXPECT_TRUE(orvane::test::staysFalse([&] { return lost.count() > 0; }, 2000)); // beating: nothing is lost

    test::LogCapture log;
    server.stopHeartbeats();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(lost.wait(10000));
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_TRUE(orvane::test::staysFalse([&] { return lost.count() > 1; }, 1000)); // reported once
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("the server is lost")));
}

TEST_F(RemoteFixture, ClosedChannelReportsALostServer)
{
    QSignalSpy lost(serverControl.get(), &common::ServerControlService::serverLost);
    openPushChannel();

    server.dropConnections();

    ASSERT_TRUE(lost.wait(3000));
    EXPECT_EQ(lost.count(), 1);
}

// A close frame from the server is a deliberate disconnection, except "going away": a server that goes
// down may come back, and is waited for like a broken channel.
TEST_F(RemoteFixture, ServerClosingTheChannelIsADisconnectionUnlessItIsGoingAway)
{
    struct Case
    {
        int closeCode;
        bool disconnected;
    };
    for (const Case& c : {Case{1000, true}, Case{1008, true}, Case{1001, false}}) {
        SCOPED_TRACE(c.closeCode);
        QSignalSpy lost(serverControl.get(), &common::ServerControlService::serverLost);
        QSignalSpy disconnected(serverControl.get(), &common::ServerControlService::serverDisconnected);
        openPushChannel();

        ASSERT_EQ(server.closePushChannels(c.closeCode), 1);

        QSignalSpy& reported = c.disconnected ? disconnected : lost;
        ASSERT_TRUE(reported.wait(3000));
        QTest::qWait(200);
        EXPECT_EQ(reported.count(), 1);
        EXPECT_EQ((c.disconnected ? lost : disconnected).count(), 0);
        signalClient->deinitialize();
        ASSERT_TRUE(server.waitForClientCount(0));
    }
}

TEST_F(RemoteFixture, DeinitializedChannelIsNotReportedLost)
{
    QSignalSpy lost(serverControl.get(), &common::ServerControlService::serverLost);
    openPushChannel();

    signalClient->deinitialize();

    ASSERT_TRUE(server.waitForClientCount(0));
    EXPECT_TRUE(orvane::test::staysFalse([&] { return lost.count() > 0; }));
}

namespace signal_client_test {

// A proxy that, while a pushed signal is dispatched to it, waits until its owners have let it go:
// the dispatch then holds the last references to the proxy and, through it, to the push channel.
class ProxyReleasedDuringDispatch : public remote::RemoteServiceBase
{
public:
    ProxyReleasedDuringDispatch(std::shared_ptr<sqnd::common::AsyncTaskService> tasks,
                                std::shared_ptr<common::ServerControlService> control,
                                std::shared_ptr<remote::SignalClient> channel, std::atomic<bool>& dispatching,
                                std::atomic<bool>& released)
        : RemoteServiceBase(std::move(tasks), std::move(control), std::move(channel), QStringLiteral("ReleasedService"))
        , dispatching(dispatching)
        , released(released)
    {
    }

    void onSignalReceived(const QString&) override
    {
        dispatching = true;
        QDeadlineTimer deadline(5000);
        while (!released && !deadline.hasExpired())
            QThread::msleep(1);
    }

private:
    std::atomic<bool>& dispatching;
    std::atomic<bool>& released;
};

} // namespace signal_client_test

TEST_F(RemoteFixture, PushChannelReleasedDuringADispatchGoesWhenTheDispatchEnds)
{
    openPushChannel();
    std::atomic<bool> dispatching{false};
    std::atomic<bool> released{false};
    std::atomic<bool> channelGone{false};
    auto releasing = std::make_shared<signal_client_test::ProxyReleasedDuringDispatch>(
        taskService, serverControl, signalClient, dispatching, released);
    QObject::connect(signalClient.get(), &QObject::destroyed, [&channelGone] { channelGone = true; });

    server.pushFrame(QByteArrayLiteral(R"({"signal":{"signalName":"anything","service":"ReleasedService","params":{}}})"));
    ASSERT_TRUE(waitUntil([&] { return dispatching.load(); }));
    signalClient->deinitialize();
    releasing.reset();
    proxy.reset();
    signalClient.reset();
    released = true;

    // The channel is destroyed on its own thread once the dispatch has let go of it, without
    // waiting on the link that the dispatch held.
    EXPECT_TRUE(waitUntil([&] { return channelGone.load(); }));

    // The fixture's own channel and proxy for its tear-down.
    signalClient = std::make_shared<remote::SignalClient>();
    proxy = std::make_shared<remote_test::TestProxy>(taskService, serverControl, signalClient, QStringLiteral("TestService"));
}
