// A scenario's pushes: signals to every client, callback frames to the callbacks the clients registered.
#include "tests/support/FakeServer.h"
#include "tests/support/FakeServerPusher.h"
#include "tests/support/FakeServerScenario.h"
#include "tests/support/WaitUntil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <memory>

using orvane::test::FakeServer;
using orvane::test::FakeServerPusher;
using orvane::test::FakeServerScenario;

namespace fake_server_pusher_test {

// The reference a request body carries for a callback.
QJsonObject callbackReference(const QString& token)
{
    return QJsonObject{{"polymorphic_id", 1073741824},
                       {"ptr_wrapper", QJsonObject{{"id", 2147483649.0}, {"data", QJsonObject{{"token", token}}}}}};
}

class FakeServerPusherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.setScenario(FakeServerScenario().setFallback(FakeServerScenario::Answer::ok()));
        server.start();
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket,
                         [this](const QString& frame) { frames.append(QJsonDocument::fromJson(frame.toUtf8()).object()); });
        QSignalSpy connected(&socket, &QWebSocket::connected);
        socket.open(server.wsUrl());
        ASSERT_TRUE(connected.wait(5000));
        server.stopHeartbeats();
    }

    void post(const QString& serviceMethod, const QJsonObject& body)
    {
        QNetworkRequest request(server.httpUrl().resolved(QUrl(QStringLiteral("/api/") + serviceMethod)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(manager.post(request, QJsonDocument(body).toJson()));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        ASSERT_TRUE(reply->isFinished() || finished.wait(5000));
    }

    // The "signalName" of each callback frame received, in order.
    QStringList callbackTargets() const
    {
        QStringList targets;
        for (const QJsonObject& frame : frames) {
            if (frame.contains(QStringLiteral("callback")))
                targets << frame.value(QStringLiteral("callback")).toObject().value(QStringLiteral("signalName")).toString();
        }
        return targets;
    }

    int signalCount(const QString& name) const
    {
        int count = 0;
        for (const QJsonObject& frame : frames)
            count += frame.value(QStringLiteral("signal")).toObject().value(QStringLiteral("signalName")).toString() == name;
        return count;
    }

    FakeServer server;
    QNetworkAccessManager manager;
    QWebSocket socket;
    QList<QJsonObject> frames;
};

TEST_F(FakeServerPusherTest, CallbackPushesReachTheRegisteredCallbacksThatMeetTheCondition)
{
    const QString listen = QStringLiteral("EntitySignalService/listenEntities");
    post(listen, {{"callback", callbackReference("{u-1}")}, {"type", "User"}, {"changes", "Updated"}});
    post(listen, {{"callback", callbackReference("{d-1}")}, {"type", "Door"}, {"changes", "Updated"}});
    post(listen, {{"callback", callbackReference("{u-2}")}, {"type", "User"}, {"changes", "Updated"}});
    post(listen, {{"callback", callbackReference("{u-3}")}, {"type", "User"}, {"changes", "Updated"}});
    // The same callback listening twice is one callback.
    post(listen, {{"callback", callbackReference("{u-1}")}, {"type", "User"}, {"changes", "Persisted"}});
    post(QStringLiteral("EntitySignalService/_removeCallback"), {{"callback", "{u-2}"}});
    // A registration of another method, a removal at another service.
    post(QStringLiteral("AuthenticationService/listenToPrivilegeChanges"), {{"context", ""}, {"callback", callbackReference("{p-1}")}});
    post(QStringLiteral("AuthenticationService/_removeCallback"), {{"callback", "{u-3}"}});

    FakeServerScenario::Push push;
    push.callbackOf = listen;
    push.callbackWhen.body = QJsonObject{{"type", "User"}};
    push.params = QJsonArray{1003};
    push.typeInfo = QStringLiteral("QList<int>");
    FakeServerPusher pusher(server, {});
    EXPECT_EQ(pusher.send(push), 2);
    ASSERT_TRUE(orvane::test::waitUntil([&] { return frames.size() >= 2; })) << frames.size();
    EXPECT_EQ(callbackTargets(), (QStringList{"{u-1}", "{u-3}"}));
    EXPECT_EQ(frames.first(), (QJsonObject{{"callback", QJsonObject{{"signalName", "{u-1}"}, {"params", QJsonArray{1003}},
                                                                     {"typeInfo", "QList<int>"}}}}));

    // Without a condition every registered callback of the method is reached.
    push.callbackWhen = FakeServerScenario::Condition();
    frames.clear();
    EXPECT_EQ(pusher.send(push), 3);
    ASSERT_TRUE(orvane::test::waitUntil([&] { return frames.size() >= 3; })) << frames.size();
    EXPECT_EQ(callbackTargets(), (QStringList{"{u-1}", "{d-1}", "{u-3}"}));
}

TEST_F(FakeServerPusherTest, TimedPushesStartAfterTheirDelayAndRepeat)
{
    const FakeServerScenario scenario = FakeServerScenario::fromJson(R"({"pushes": [
        {"signal": {"signalName": "once", "params": {"a": 1}, "service": "LifecycleService"}},
        {"afterMs": 50, "everyMs": 20, "signal": {"signalName": "again"}},
        {"callback": {"of": "EntitySignalService/listenEntities", "params": [1]}}
    ]})");
    FakeServerPusher pusher(server, scenario.pushes());
    pusher.start();
    ASSERT_TRUE(orvane::test::waitUntil([&] { return signalCount("again") >= 3; })) << frames.size();
    EXPECT_EQ(signalCount("once"), 1);
    EXPECT_EQ(frames.first(), (QJsonObject{{"signal", QJsonObject{{"signalName", "once"}, {"params", QJsonObject{{"a", 1}}},
                                                                   {"service", "LifecycleService"}}}}));
    // A push without registered callbacks sends nothing; a signal without params sends an empty object.
    EXPECT_TRUE(callbackTargets().isEmpty());
    const QJsonObject again = frames.last().value(QStringLiteral("signal")).toObject();
    EXPECT_EQ(again.value(QStringLiteral("params")), QJsonValue(QJsonObject()));
}

} // namespace fake_server_pusher_test
