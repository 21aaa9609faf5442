#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <memory>

namespace fake_server_program_test {

// The standalone program: scenario file in, ports out, requests logged, ends on SIGTERM.
TEST(FakeServerProgramTest, ServesAScenarioFileLogsRequestsAndStopsOnSigterm)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString scenarioPath = dir.filePath(QStringLiteral("scenario.json"));
    const QString logPath = dir.filePath(QStringLiteral("requests.jsonl"));
    {
        QFile scenario(scenarioPath);
        ASSERT_TRUE(scenario.open(QIODevice::WriteOnly));
        scenario.write(R"({"version": "9.8.7", "answers": {"SettingsService/get": {"envelope": {"code": 0, "message": "", "data": 42}}}})");
    }

    QProcess program;
    program.start(QStringLiteral(ORVANE_FAKE_SERVER_PROGRAM),
                  {QStringLiteral("--print-ports"), QStringLiteral("--scenario"), scenarioPath, QStringLiteral("--request-log"), logPath,
                   QStringLiteral("--heartbeat-ms"), QStringLiteral("0")});
    ASSERT_TRUE(program.waitForStarted(5000));
    QByteArray out;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        out += program.readAllStandardOutput();
        return out.count('\n') >= 2 || program.state() == QProcess::NotRunning;
    }, 5000)) << program.readAllStandardError().toStdString();
    const QList<QByteArray> lines = out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2) << out.toStdString();
    ASSERT_TRUE(lines.at(0).startsWith("http ") && lines.at(1).startsWith("ws ")) << out.toStdString();
    const int httpPort = lines.at(0).mid(5).toInt();
    EXPECT_GT(httpPort, 0);
    EXPECT_GT(lines.at(1).mid(3).toInt(), 0);

    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/api/SettingsService/get").arg(httpPort)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("X-Request-Id", "r-17");
    std::unique_ptr<QNetworkReply> reply(manager.post(request, QByteArrayLiteral("{\"key\":\"a\"}")));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(QJsonDocument::fromJson(reply->readAll()).object().value("data").toInt(), 42);

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QJsonObject line = QJsonDocument::fromJson(log.readLine()).object();
    EXPECT_EQ(line.value("kind").toString(), QStringLiteral("http"));
    EXPECT_EQ(line.value("path").toString(), QStringLiteral("/api/SettingsService/get"));
    EXPECT_EQ(line.value("body").toString(), QStringLiteral("{\"key\":\"a\"}"));
    EXPECT_EQ(line.value("headers").toObject().value("X-Request-Id").toString(), QStringLiteral("r-17"));
    EXPECT_EQ(line.value("status").toInt(), 200);
}

TEST(FakeServerProgramTest, RefusesAFaultyScenarioFile)
{
    QTemporaryDir dir;
    const QString scenarioPath = dir.filePath(QStringLiteral("scenario.json"));
    {
        QFile scenario(scenarioPath);
        ASSERT_TRUE(scenario.open(QIODevice::WriteOnly));
        scenario.write(R"({"answers": {"SettingsService/get": {"status": "x"}}})");
    }
    QProcess program;
    program.start(QStringLiteral(ORVANE_FAKE_SERVER_PROGRAM), {QStringLiteral("--scenario"), scenarioPath});
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.readAllStandardError().contains("\"status\" must be an integer"));
}

// A folder scenario: its files merged, its pushes sent once the ports are open.
TEST(FakeServerProgramTest, ServesAScenarioFolderAndSendsItsPushes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& file : {qMakePair(QStringLiteral("answers.json"), QByteArray(R"({"version": "4.5.6"})")),
                             qMakePair(QStringLiteral("pushes.json"),
                                       QByteArray(R"({"pushes": [{"everyMs": 50, "signal": {"signalName": "tick"}}]})"))}) {
        QFile scenario(dir.filePath(file.first));
        ASSERT_TRUE(scenario.open(QIODevice::WriteOnly));
        scenario.write(file.second);
    }
    QProcess program;
    program.start(QStringLiteral(ORVANE_FAKE_SERVER_PROGRAM), {QStringLiteral("--print-ports"), QStringLiteral("--scenario"), dir.path(),
                                                               QStringLiteral("--heartbeat-ms"), QStringLiteral("0")});
    QByteArray out;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        out += program.readAllStandardOutput();
        return out.count('\n') >= 2 || program.state() == QProcess::NotRunning;
    }, 5000)) << program.readAllStandardError().toStdString();
    const QList<QByteArray> lines = out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2) << out.toStdString() << program.readAllStandardError().toStdString();

    QWebSocket socket;
    QList<QByteArray> frames;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [&](const QString& frame) { frames.append(frame.toUtf8()); });
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/signals").arg(QString::fromLatin1(lines.at(1).mid(3)))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.size() >= 2; }, 5000));
    EXPECT_EQ(frames.first(), QByteArray(R"({"signal":{"params":{},"signalName":"tick"}})"));

    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(
        manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/api/version").arg(QString::fromLatin1(lines.at(0).mid(5)))))));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(reply->readAll(), QByteArray(R"({"version":"4.5.6"})"));

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace fake_server_program_test
