#include "tests/support/FakeServer.h"
#include "tests/support/FakeServerScenario.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using orvane::test::FakeServer;
using orvane::test::FakeServerScenario;
using Answer = orvane::test::FakeServerScenario::Answer;

namespace fake_server_http_test {

struct Reply
{
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    qint64 elapsedMs = 0;
};

Reply finish(QNetworkReply* reply)
{
    std::unique_ptr<QNetworkReply> owner(reply);
    QElapsedTimer clock;
    clock.start();
    if (!reply->isFinished()) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(5000);
    }
    Reply result;
    result.elapsedMs = clock.elapsed();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.body = reply->readAll();
    result.error = reply->error();
    return result;
}

Reply post(QNetworkAccessManager& manager, const FakeServer& server, const QString& serviceMethod, const QByteArray& body,
           const QList<QPair<QByteArray, QByteArray>>& headers = {})
{
    QNetworkRequest request(server.httpUrl().resolved(QUrl(QStringLiteral("/api/") + serviceMethod)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    for (const auto& header : headers)
        request.setRawHeader(header.first, header.second);
    return finish(manager.post(request, body));
}

Reply get(QNetworkAccessManager& manager, const FakeServer& server, const QString& path)
{
    return finish(manager.get(QNetworkRequest(server.httpUrl().resolved(QUrl(path)))));
}

class FakeServerHttpTest : public ::testing::Test
{
protected:
    void SetUp() override { server.start(); }

    FakeServer server;
    QNetworkAccessManager manager;
};

TEST_F(FakeServerHttpTest, PostRoundTripAnswersTheEnvelopeAndRecordsTheRequest)
{
    const QJsonObject envelope{{"code", 0}, {"message", ""}, {"data", QJsonObject{{"token", "t-1"}, {"userId", 7}}}};
    server.addAnswer(QStringLiteral("AuthenticationService/clientLogin"), Answer::envelope(envelope));

    QSignalSpy received(&server, &FakeServer::requestReceived);
    const QByteArray body = R"({"userName":"anna","password":"secret"})";
    const Reply reply = post(manager, server, QStringLiteral("AuthenticationService/clientLogin"), body,
                             {{"Authorization", "Bearer abc"}, {"X-Company-Id", "3"}, {"X-Request-Id", "{1b4e28ba-2fa1-11d2-883f-0016d3cca427}"}});

    EXPECT_EQ(reply.error, QNetworkReply::NoError);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(QJsonDocument::fromJson(reply.body).object(), envelope);

    const QList<FakeServer::Request> recorded = server.requestsFor(QStringLiteral("AuthenticationService/clientLogin"));
    ASSERT_EQ(recorded.size(), 1);
    const FakeServer::Request& request = recorded.first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, QStringLiteral("/api/AuthenticationService/clientLogin"));
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(request.json().value("userName").toString(), QStringLiteral("anna"));
    EXPECT_EQ(request.header("content-type"), "application/json");
    EXPECT_EQ(request.header("Authorization"), "Bearer abc");
    EXPECT_EQ(request.header("X-Company-Id"), "3");
    EXPECT_EQ(request.header("X-Request-Id"), "{1b4e28ba-2fa1-11d2-883f-0016d3cca427}");
    EXPECT_TRUE(request.time.isValid());
    EXPECT_EQ(server.callCount(QStringLiteral("AuthenticationService/clientLogin")), 1);
    ASSERT_TRUE(received.count() > 0 || received.wait(5000));
    EXPECT_EQ(qvariant_cast<FakeServer::Request>(received.first().first()).body, body);

    ASSERT_TRUE(server.waitForRequest(QStringLiteral("AuthenticationService/clientLogin"), 1000).has_value());
    EXPECT_FALSE(server.waitForRequest(QStringLiteral("AuthenticationService/logout"), 50).has_value());
    server.clearRequests();
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(FakeServerHttpTest, ResponderAnswersFromTheRequestInPlaceOfTheScenario)
{
    const QString method = QStringLiteral("SettingsService/echo");
    server.addAnswer(method, Answer::ok(QStringLiteral("scripted")));
    server.setResponder(method, [](const FakeServer::Request& request) {
        if (request.body.isEmpty())
            throw std::runtime_error("nothing to echo");
        return Answer::raw(request.body);
    });

    EXPECT_EQ(post(manager, server, method, "{\"x\":1}").body, QByteArray("{\"x\":1}"));
    const Reply failed = post(manager, server, method, QByteArray());
    EXPECT_EQ(failed.status, 500);
    EXPECT_EQ(QJsonDocument::fromJson(failed.body).object(), (QJsonObject{{"error", "nothing to echo"}}));
    EXPECT_EQ(server.callCount(method), 2);
    EXPECT_EQ(server.requestsFor(method).size(), 2);

    server.setResponder(method, {});
    EXPECT_EQ(QJsonDocument::fromJson(post(manager, server, method, "{}").body).object().value("data").toString(),
              QStringLiteral("scripted"))
        << "the scenario answers again";
}

TEST_F(FakeServerHttpTest, VersionProbeAndUnknownPaths)
{
    const Reply version = get(manager, server, QStringLiteral("/api/version"));
    EXPECT_EQ(version.status, 200);
    EXPECT_EQ(QJsonDocument::fromJson(version.body).object().value("version").toString(), QStringLiteral("1.0.0"));

    server.setVersion(QStringLiteral("4.2.1"));
    EXPECT_EQ(QJsonDocument::fromJson(get(manager, server, QStringLiteral("/api/version")).body).object().value("version").toString(),
              QStringLiteral("4.2.1"));

    const Reply unscripted = post(manager, server, QStringLiteral("UsersAPIService/getUsers"), "{}");
    EXPECT_EQ(unscripted.status, 404);
    EXPECT_TRUE(QJsonDocument::fromJson(unscripted.body).object().value("error").toString().contains("UsersAPIService/getUsers"));

    EXPECT_EQ(get(manager, server, QStringLiteral("/nowhere")).status, 404);
    EXPECT_EQ(get(manager, server, QStringLiteral("/api/UsersAPIService/getUsers")).status, 404); // calls are POSTs
    EXPECT_EQ(server.requestsFor(QStringLiteral("/api/version")).size(), 2);
    EXPECT_EQ(server.requests().size(), 5);
}

// A GUI thread blocked on a worker's HTTP call must not stall the server.
TEST_F(FakeServerHttpTest, AnswersWhileTheCallingThreadBlocksOnAWorker)
{
    server.addAnswer(QStringLiteral("LifecycleService/ping"), Answer::ok(true).withDelay(200));

    QThread worker;
    auto* context = new QObject; // deleted once its thread has ended
    context->moveToThread(&worker);
    worker.start();
    QByteArray body;
    QElapsedTimer clock;
    clock.start();
    const QUrl url = server.httpUrl().resolved(QUrl(QStringLiteral("/api/LifecycleService/ping")));
    QMetaObject::invokeMethod(
        context,
        [&] {
            QNetworkAccessManager workerManager;
            QNetworkRequest request(url);
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
            std::unique_ptr<QNetworkReply> reply(workerManager.post(request, QByteArrayLiteral("{}")));
            QEventLoop loop;
            QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            loop.exec();
            body = reply->readAll();
        },
        Qt::BlockingQueuedConnection);
    worker.quit();
    worker.wait();
    delete context;

    EXPECT_EQ(QJsonDocument::fromJson(body).object().value("data").toBool(), true);
    EXPECT_GE(clock.elapsed(), 190);
    EXPECT_LT(clock.elapsed(), 4000);
}

// The same script, written in C++ and as a scenario file, answers in order
// and repeats its last answer.
struct ScriptCase
{
    const char* name;
    std::function<FakeServerScenario()> build;
};

void PrintTo(const ScriptCase& scriptCase, std::ostream* os)
{
    *os << scriptCase.name;
}

class FakeServerScriptTest : public ::testing::TestWithParam<ScriptCase>
{
};

TEST_P(FakeServerScriptTest, AnswersInOrderThenRepeatsTheLast)
{
    FakeServer server;
    server.setScenario(GetParam().build());
    server.start();
    QNetworkAccessManager manager;
    const QString method = QStringLiteral("MonitorAPIService/getEvents");

    const Reply first = post(manager, server, method, "{}");
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(QJsonDocument::fromJson(first.body).object(), (QJsonObject{{"code", 12}, {"message", "busy\u001fretry later"}}));

    const Reply second = post(manager, server, method, "{}");
    EXPECT_EQ(second.status, 401);
    EXPECT_EQ(second.error, QNetworkReply::AuthenticationRequiredError);

    const Reply third = post(manager, server, method, "{}");
    EXPECT_EQ(third.status, 200);
    EXPECT_EQ(third.body, "{\"code\":0,");
    EXPECT_GE(third.elapsedMs, 250);

    const Reply fourth = post(manager, server, method, "{}");
    EXPECT_EQ(fourth.status, 0);
    EXPECT_EQ(fourth.error, QNetworkReply::RemoteHostClosedError);

    const Reply fifth = post(manager, server, method, "{}");
    EXPECT_EQ(fifth.error, QNetworkReply::RemoteHostClosedError);

    // Qt resends a request once when a reused connection closes without an
    // answer, so a dropped call may be recorded twice.
    EXPECT_GE(server.callCount(method), 5);
    EXPECT_EQ(server.requestsFor(method).size(), server.callCount(method));
    // The connection survived the scripted failures (keep-alive) or was reopened.
    EXPECT_EQ(post(manager, server, QStringLiteral("Other/call"), "{}").status, 503);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, FakeServerScriptTest,
    ::testing::Values(
        ScriptCase{"Cpp",
                   [] {
                       FakeServerScenario scenario;
                       scenario.add(QStringLiteral("MonitorAPIService/getEvents"), Answer::failure(12, QStringLiteral("busy\u001fretry later")))
                           .add(QStringLiteral("MonitorAPIService/getEvents"), Answer::httpStatus(401))
                           .add(QStringLiteral("MonitorAPIService/getEvents"), Answer::raw("{\"code\":0,").withDelay(300))
                           .add(QStringLiteral("MonitorAPIService/getEvents"), Answer::dropConnection())
                           .setFallback(Answer::httpStatus(503));
                       return scenario;
                   }},
        ScriptCase{"File",
                   [] {
                       return FakeServerScenario::fromJson(R"({
                           "fallback": {"status": 503},
                           "answers": {
                             "MonitorAPIService/getEvents": [
                               {"envelope": {"code": 12, "message": "busy\u001fretry later"}},
                               {"status": 401},
                               {"raw": "{\"code\":0,", "delayMs": 300},
                               {"drop": true}
                             ]
                           }
                         })");
                   }}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

TEST(FakeServerScenarioTest, ExhaustedQueueFallsBackWhenRepeatLastIsOff)
{
    FakeServerScenario scenario;
    scenario.add(QStringLiteral("A/b"), Answer::ok(1)).setRepeatLast(false);
    EXPECT_EQ(scenario.answerFor(QStringLiteral("A/b"), 0).status, 200);
    EXPECT_EQ(scenario.answerFor(QStringLiteral("A/b"), 1).status, 404);
    scenario.setRepeatLast(true);
    EXPECT_EQ(scenario.answerFor(QStringLiteral("A/b"), 7).body, Answer::ok(1).body);
}

TEST(FakeServerScenarioTest, RejectsMalformedScenarioFiles)
{
    const char* const faulty[] = {
        "[]",
        "{\"answers\": {\"A/b\": [{\"envelop\": {}}]}}",
        "{\"answers\": {\"Ab\": {\"raw\": \"x\"}}}",
        "{\"answers\": {\"A/b\": {\"status\": \"500\"}}}",
        "{\"answers\": {\"A/b\": {\"raw\": \"x\", \"envelope\": {}}}}",
        "{\"answer\": {}}",
        "{\"answers\": {",
        // Conditions
        "{\"answers\": {\"A/b\": {\"when\": {}, \"raw\": \"x\"}}}",
        "{\"answers\": {\"A/b\": {\"when\": {\"body\": [1]}}}}",
        "{\"answers\": {\"A/b\": {\"when\": {\"headers\": {\"X-Company-Id\": 1}}}}}",
        "{\"answers\": {\"A/b\": {\"when\": {\"query\": {\"a\": 1}}}}}",
        "{\"fallback\": {\"when\": {\"body\": {\"a\": 1}}}}",
        // Pushes
        "{\"pushes\": {}}",
        "{\"pushes\": [{\"afterMs\": 5}]}",
        "{\"pushes\": [{\"signal\": {\"signalName\": \"s\"}, \"callback\": {\"of\": \"A/b\"}}]}",
        "{\"pushes\": [{\"signal\": {\"params\": {}}}]}",
        "{\"pushes\": [{\"everyMs\": -1, \"signal\": {\"signalName\": \"s\"}}]}",
        "{\"pushes\": [{\"callback\": {\"of\": \"listenEntities\"}}]}",
        "{\"pushes\": [{\"callback\": {\"of\": \"A/b\", \"typeInfo\": 3}}]}",
    };
    for (const char* text : faulty)
        EXPECT_THROW(FakeServerScenario::fromJson(text), std::runtime_error) << text;
}

} // namespace fake_server_http_test
