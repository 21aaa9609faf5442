#include "tests/remote/small/SmallClientFixture.h"

#include "remote/small/RemoteLifecycleService.h"

#include <QSignalSpy>

using namespace orvane;
using Carrier = common::details::ILifecycleServiceMeta;

namespace lifecycle_test {

using LifecycleFixture = small_client_test::SmallClientFixture<remote::RemoteLifecycleService>;

struct RelayCase
{
    const char* name;
    void (Carrier::*signal)();
};

} // namespace lifecycle_test

using lifecycle_test::LifecycleFixture;

TEST_F(LifecycleFixture, InitializeOpensThePushChannelWithTheCurrentServerAndToken)
{
    remote::RemoteServiceBase::setCurrentToken(QStringLiteral("session-token"));
    const auto task = client->initialize();
    ASSERT_TRUE(server.waitForClientCount(1));
    ASSERT_TRUE(remote_test::waitUntil([this] { return signalClient->isConnected(); }));
    EXPECT_EQ(task->getState(), sqnd::common::AsyncTask::Created);

    server.clearClientFrames();
    client->authenticate();
    const auto frame = server.waitForAuthenticate();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->value(QStringLiteral("token")).toString(), QStringLiteral("session-token"));

    const auto ended = client->deinitialize();
    run(ended);
    EXPECT_EQ(ended->getState(), sqnd::common::AsyncTask::Finished);
    EXPECT_TRUE(server.waitForClientCount(0));
}

// A new session's channel asked for right after the old one was closed is not undone by the closing
// that is still under way.
TEST_F(LifecycleFixture, InitializeRightAfterDeinitializeKeepsTheNewChannel)
{
    client->initialize();
    ASSERT_TRUE(remote_test::waitUntil([this] { return signalClient->isConnected(); }));

    client->deinitialize();
    client->initialize();
    client->authenticate();

    ASSERT_TRUE(server.waitForAuthenticate()) << "the new channel authenticates";
    // Once the closing has run its course the new channel is still there.
    ASSERT_TRUE(remote_test::waitUntil([this] { return taskService->numberOfRunningTasks() == 0; }));
    ASSERT_TRUE(remote_test::waitUntil([this] { return signalClient->isConnected(); }));
    QSignalSpy relayed(client->meta(), &Carrier::initializeServices);
    server.pushSignal(QStringLiteral("initializeServices"));
    EXPECT_TRUE(remote_test::waitUntil([&] { return relayed.count() == 1; }));
    EXPECT_TRUE(signalClient->isConnected());
}

TEST_F(LifecycleFixture, EachLifecycleSignalIsRelayedOnceByItsName)
{
    using lifecycle_test::RelayCase;
    const RelayCase cases[] = {
        {"initializeDatabase", &Carrier::initializeDatabase},
        {"initializeACUCommunication", &Carrier::initializeACUCommunication},
        {"initializeServices", &Carrier::initializeServices},
        {"deinitializeDatabase", &Carrier::deinitializeDatabase},
        {"deinitializeACUCommunication", &Carrier::deinitializeACUCommunication},
        {"deinitializeServices", &Carrier::deinitializeServices},
    };
    client->initialize();
    ASSERT_TRUE(server.waitForClientCount(1));
    ASSERT_TRUE(remote_test::waitUntil([this] { return signalClient->isConnected(); }));

    QList<std::shared_ptr<QSignalSpy>> spies;
    for (const RelayCase& row : cases)
        spies.append(std::make_shared<QSignalSpy>(client->meta(), row.signal));

    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].name);
        server.pushSignal(QString::fromLatin1(cases[i].name));
        server.pushSignal(QStringLiteral("notALifecycleSignal"));
        ASSERT_TRUE(remote_test::waitUntil([&] { return spies.at(i)->count() == 1; }));
        for (int j = 0; j < spies.size(); ++j)
            EXPECT_EQ(spies.at(j)->count(), j <= i ? 1 : 0);
    }
}
