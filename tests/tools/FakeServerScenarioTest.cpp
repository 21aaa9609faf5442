// Scenario answers that depend on the request, and scenarios merged from a folder of files.
#include "tests/support/FakeServer.h"
#include "tests/support/FakeServerScenario.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using orvane::test::FakeServer;
using orvane::test::FakeServerScenario;
using Answer = orvane::test::FakeServerScenario::Answer;

namespace fake_server_scenario_test {

// The "data" of the answer to one POST, or the HTTP status as text when it is no envelope.
QString postedData(QNetworkAccessManager& manager, const FakeServer& server, const QString& serviceMethod,
                   const QByteArray& body, const QList<QPair<QByteArray, QByteArray>>& headers = {})
{
    QNetworkRequest request(server.httpUrl().resolved(QUrl(QStringLiteral("/api/") + serviceMethod)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    for (const auto& header : headers)
        request.setRawHeader(header.first, header.second);
    std::unique_ptr<QNetworkReply> reply(manager.post(request, body));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(5000))
        return QStringLiteral("no answer");
    const QJsonObject envelope = QJsonDocument::fromJson(reply->readAll()).object();
    if (!envelope.contains(QStringLiteral("data")))
        return QStringLiteral("status %1").arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    return envelope.value(QStringLiteral("data")).toVariant().toString();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// A login that answers by user and password, a query that answers by token and company header.
const char* const conditionalScenario = R"({
  "answers": {
    "AuthenticationService/clientLogin": [
      {"when": {"body": {"username": "ann", "password": "pw-a"}}, "envelope": {"code": 0, "message": "", "data": "token-a"}},
      {"envelope": {"code": 0, "message": "", "data": "queued-1"}},
      {"when": {"body": {"username": "bob", "password": "pw-b"}}, "envelope": {"code": 0, "message": "", "data": "token-b"}},
      {"envelope": {"code": 0, "message": "", "data": "queued-2"}}
    ],
    "AuthenticationService/getAdminData": [
      {"when": {"headers": {"Authorization": "Bearer token-a", "X-Company-Id": "1"}},
       "envelope": {"code": 0, "message": "", "data": "ann in 1"}},
      {"when": {"headers": {"authorization": "Bearer token-a"}}, "envelope": {"code": 0, "message": "", "data": "ann"}},
      {"status": 401}
    ]
  }
})";

TEST(FakeServerScenarioTest, ConditionalAnswersComeFirstAndUseUpNoQueuedAnswer)
{
    FakeServer server;
    server.setScenario(FakeServerScenario::fromJson(conditionalScenario));
    server.start();
    QNetworkAccessManager manager;
    const QString login = QStringLiteral("AuthenticationService/clientLogin");
    const QString adminData = QStringLiteral("AuthenticationService/getAdminData");

    struct Case
    {
        const char* name;
        QString method;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        QString expected;
    };
    const Case cases[] = {
        {"first condition", login, R"({"username":"ann","password":"pw-a","language":"English"})", {}, "token-a"},
        {"wrong password: the queue", login, R"({"username":"ann","password":"pw-b"})", {}, "queued-1"},
        {"later condition", login, R"({"password":"pw-b","username":"bob"})", {}, "token-b"},
        {"a value of another type", login, R"({"username":"ann","password":7})", {}, "queued-2"},
        {"queue exhausted: the last repeats", login, "{}", {}, "queued-2"},
        {"a body that is no JSON object", login, "[1]", {}, "queued-2"},
        {"both headers", adminData, "{}", {{"authorization", "Bearer token-a"}, {"X-Company-Id", "1"}}, "ann in 1"},
        {"one header of two: the next condition", adminData, "{}", {{"Authorization", "Bearer token-a"}, {"X-Company-Id", "2"}},
         "ann"},
        {"header value differs", adminData, "{}", {{"Authorization", "Bearer token-b"}}, "status 401"},
        {"no header", adminData, "{}", {}, "status 401"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(postedData(manager, server, c.method, c.body, c.headers), c.expected) << c.name;
    EXPECT_EQ(server.callCount(login), 6);
    EXPECT_EQ(server.callCount(adminData), 4);
}

TEST(FakeServerScenarioTest, FolderFilesMergeInNameOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath(QStringLiteral("b-second.json")), R"({
      "answers": {"A/m": [{"envelope": {"code": 0, "data": "b1"}}, {"envelope": {"code": 0, "data": "b2"}}],
                  "B/n": {"when": {"body": {"k": 1}}, "envelope": {"code": 0, "data": "b-when"}}},
      "pushes": [{"signal": {"signalName": "second"}}]})");
    writeFile(dir.filePath(QStringLiteral("a-first.json")), R"({
      "version": "3.1.4",
      "fallback": {"status": 503},
      "answers": {"A/m": {"envelope": {"code": 0, "data": "a1"}},
                  "B/n": {"when": {"body": {"k": 1}}, "envelope": {"code": 0, "data": "a-when"}}},
      "pushes": [{"afterMs": 5, "signal": {"signalName": "first"}}]})");
    writeFile(dir.filePath(QStringLiteral("notes.txt")), "not a scenario");

    const FakeServerScenario scenario = FakeServerScenario::fromPath(dir.path());
    EXPECT_EQ(scenario.versionAnswer().body, QByteArray(R"({"version":"3.1.4"})"));
    EXPECT_EQ(scenario.answerFor(QStringLiteral("Other/x"), 0).status, 503);
    QStringList queue;
    for (const Answer& answer : scenario.answers(QStringLiteral("A/m")))
        queue << QString::fromUtf8(answer.body);
    EXPECT_EQ(queue, (QStringList{R"({"code":0,"data":"a1"})", R"({"code":0,"data":"b1"})", R"({"code":0,"data":"b2"})"}));
    const auto when = scenario.conditionalAnswer(QStringLiteral("B/n"), R"({"k":1})", {});
    ASSERT_TRUE(when);
    EXPECT_EQ(when->body, QByteArray(R"({"code":0,"data":"a-when"})"));
    ASSERT_EQ(scenario.pushes().size(), 2);
    EXPECT_EQ(scenario.pushes().at(0).signal.value(QStringLiteral("signalName")).toString(), QStringLiteral("first"));
    EXPECT_EQ(scenario.pushes().at(0).afterMs, 5);
    EXPECT_EQ(scenario.pushes().at(1).signal.value(QStringLiteral("signalName")).toString(), QStringLiteral("second"));

    // A single file is read as before.
    EXPECT_TRUE(FakeServerScenario::fromPath(dir.filePath(QStringLiteral("b-second.json"))).fallback() == std::nullopt);
}

TEST(FakeServerScenarioTest, FolderFaultsNameTheirFile)
{
    struct Case
    {
        const char* name;
        QList<QPair<QString, QByteArray>> files;
        const char* fault; // a part of the message
    };
    const Case cases[] = {
        {"version twice", {{"a.json", R"({"version": "1.0.0"})"}, {"b.json", R"({"version": "2.0.0"})"}},
         "b.json: \"version\" is already given by"},
        {"fallback twice", {{"a.json", R"({"fallback": {"status": 500}})"}, {"b.json", R"({"fallback": {"status": 503}})"}},
         "b.json: \"fallback\" is already given by"},
        {"a faulty file", {{"a.json", R"({"answers": {}})"}, {"b.json", R"({"answers": {"A/b": {"stat": 1}}})"}},
         "b.json: Fake server scenario A/b: unknown member \"stat\""},
        {"no scenario file", {{"readme.md", "# notes"}}, "holds no \"*.json\" scenario file"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        for (const auto& file : c.files)
            writeFile(dir.filePath(file.first), file.second);
        try {
            FakeServerScenario::fromPath(dir.path());
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QString::fromUtf8(c.fault))) << c.name << ": " << error.what();
        }
    }
}

} // namespace fake_server_scenario_test
