#include "tests/support/FakeServer.h"
#include "tests/support/WaitUntil.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

using orvane::test::FakeServer;

namespace fake_server_push_test {

const QByteArray heartbeat = R"({"heartbeat":{}})";

// A client of the push channel that keeps every frame it receives.
class PushClient
{
public:
    explicit PushClient(const QUrl& url)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket,
                         [this](const QString& frame) { frames.append(frame.toUtf8()); });
        QSignalSpy connected(&socket, &QWebSocket::connected);
        socket.open(url);
        connected.wait(5000);
    }

    bool waitForFrame(const QByteArray& frame, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return frames.contains(frame); }, timeoutMs);
    }

    QWebSocket socket;
    QList<QByteArray> frames;
};

TEST(FakeServerPushTest, RecordsAuthenticationAndPushesFramesAndHeartbeats)
{
    FakeServer server;
    server.setHeartbeatInterval(100);
    server.start();
    PushClient client(server.wsUrl());
    ASSERT_EQ(client.socket.state(), QAbstractSocket::ConnectedState);
    ASSERT_TRUE(server.waitForClientCount(1));

    client.socket.sendTextMessage(QStringLiteral(R"({"authenticate":{"token":"tok-1","companyId":4}})"));
    const std::optional<QJsonObject> authenticate = server.waitForAuthenticate();
    ASSERT_TRUE(authenticate.has_value());
    EXPECT_EQ(authenticate->value("token").toString(), QStringLiteral("tok-1"));
    EXPECT_EQ(authenticate->value("companyId").toInt(), 4);
    client.socket.sendTextMessage(QStringLiteral("not json"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.clientFrames().size() == 2; }, 5000));
    EXPECT_EQ(server.authenticateFrames().size(), 1);

    EXPECT_TRUE(client.waitForFrame(heartbeat));

    EXPECT_EQ(server.pushSignal(QStringLiteral("locksChanged")), 1);
    EXPECT_TRUE(client.waitForFrame(R"({"signal":{"params":{},"signalName":"locksChanged"}})"));
    EXPECT_EQ(server.pushCallback(QStringLiteral("{6f1c3a52-0000-4000-8000-000000000001}"), 5, QStringLiteral("int")), 1);
    EXPECT_TRUE(client.waitForFrame(
        R"({"callback":{"params":5,"signalName":"{6f1c3a52-0000-4000-8000-000000000001}","typeInfo":"int"}})"));
    EXPECT_EQ(server.pushFrame("{\"signal\":"), 1);
    EXPECT_TRUE(client.waitForFrame("{\"signal\":"));

    // Without heartbeats the channel goes quiet.
    server.stopHeartbeats();
    // Frames travel in order: once the marker is in, every earlier heartbeat is too.
    ASSERT_EQ(server.pushFrame("{\"marker\":{}}"), 1);
    ASSERT_TRUE(client.waitForFrame("{\"marker\":{}}"));
    const int heartbeatsBefore = client.frames.count(heartbeat);
    EXPECT_TRUE(orvane::test::staysFalse([&] { return client.frames.count(heartbeat) > heartbeatsBefore; }, 400));
    server.resumeHeartbeats();
    EXPECT_TRUE(QTest::qWaitFor([&] { return client.frames.count(heartbeat) > heartbeatsBefore; }, 5000));

    QSignalSpy disconnected(&client.socket, &QWebSocket::disconnected);
    server.dropConnections();
    EXPECT_TRUE(disconnected.count() > 0 || disconnected.wait(5000));
    EXPECT_TRUE(server.waitForClientCount(0));
    EXPECT_EQ(server.pushSignal(QStringLiteral("locksChanged")), 0);
}

TEST(FakeServerPushTest, RefusesOtherPathsAndComesBackOnTheSamePorts)
{
    FakeServer server;
    server.start();
    const quint16 httpPort = server.httpPort();
    const quint16 wsPort = server.wsPort();

    QWebSocket stray;
    QSignalSpy strayClosed(&stray, &QWebSocket::disconnected);
    stray.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/elsewhere").arg(wsPort)));
    EXPECT_TRUE(strayClosed.wait(5000));
    EXPECT_EQ(server.clientCount(), 0);

    PushClient client(server.wsUrl());
    ASSERT_TRUE(server.waitForClientCount(1));
    QSignalSpy disconnected(&client.socket, &QWebSocket::disconnected);
    server.stop();
    EXPECT_TRUE(disconnected.count() > 0 || disconnected.wait(5000));
    EXPECT_EQ(server.clientCount(), 0);

    server.start(httpPort, wsPort);
    PushClient again(server.wsUrl());
    EXPECT_EQ(again.socket.state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(server.wsPort(), wsPort);
    EXPECT_EQ(server.httpPort(), httpPort);
}

} // namespace fake_server_push_test
