// Logging set-up of the entry: options, level words, file names and what reaches the file.
#include "app/ClientLogging.h"

#include "tests/support/LogCapture.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <spdlog/logger.h>

#include <gtest/gtest.h>

using orvane::client::ClientLogging;

struct ScanCase
{
    QStringList arguments;
    QString logFile;
    QString logLevel;
};

namespace {

QString readAllFilesIn(const QString& dir)
{
    QString text;
    for (const QString& name : QDir(dir).entryList(QDir::Files)) {
        QFile file(dir + QLatin1Char('/') + name);
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

} // namespace

class ClientLoggingScanTest : public ::testing::TestWithParam<ScanCase>
{
};

TEST_P(ClientLoggingScanTest, FindsTheTwoOptions)
{
    const ScanCase& c = GetParam();
    const ClientLogging::Options options = ClientLogging::scanOptions(c.arguments);
    EXPECT_EQ(options.logFile, c.logFile);
    EXPECT_EQ(options.logLevel, c.logLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClientLoggingScanTest,
    ::testing::Values(
        ScanCase{{"client"}, "", ""},
        ScanCase{{"client", "--LOGFILE", "Logs/Client.log"}, "Logs/Client.log", ""},
        ScanCase{{"client", "--loglevel", "DEBUG", "--logfile", "a.log"}, "a.log", "debug"},
        // Found anywhere, also after an option without a value of its own.
        ScanCase{{"client", "--multipleinstances", "--logfile", "a.log"}, "a.log", ""},
        ScanCase{{"client", "--logfile", "a.log", "--logfile", "b.log"}, "b.log", ""},
        ScanCase{{"client", "--loglevel"}, "", ""},
        ScanCase{{"client", "--logfile", ""}, "", ""}));

TEST(ClientLoggingTest, LevelWords)
{
    const std::vector<std::pair<QString, spdlog::level::level_enum>> known{
        {"debug", spdlog::level::debug}, {"dbg", spdlog::level::debug},     {"info", spdlog::level::info},
        {"information", spdlog::level::info}, {"warn", spdlog::level::warn}, {"warning", spdlog::level::warn},
        {"err", spdlog::level::err},     {"error", spdlog::level::err},     {"off", spdlog::level::off}};
    for (const auto& [word, level] : known)
        EXPECT_EQ(ClientLogging::levelForWord(word), level) << word.toStdString();
    for (const char* word : {"verbose", "trace", "critical", ""})
        EXPECT_FALSE(ClientLogging::levelForWord(QString::fromLatin1(word)).has_value()) << word;
}

TEST(ClientLoggingTest, FileNameCarriesTheOpeningMinute)
{
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 8;
    t.tm_min = 7;
    EXPECT_EQ(ClientLogging::logFileName("logs/client.log", t), "logs/client.log_2024-03-05_08-07");
}

TEST(ClientLoggingTest, FileReceivesInfoAndAboveWithTheDefaultPattern)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/client.log");
    ASSERT_TRUE(ClientLogging::install({path, QString()}));
    qDebug("dropped debug line");
    qInfo("LIFECYCLE: disconnected entered");
    qWarning("Probing error: refused");
    ClientLogging::logger()->flush();
    qInstallMessageHandler(nullptr);

    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().startsWith(QStringLiteral("client.log_"))) << files.first().toStdString();
    const QString text = readAllFilesIn(dir.path());
    EXPECT_TRUE(text.contains(QStringLiteral("[main] [info] LIFECYCLE: disconnected entered"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("[main] [warning] Probing error: refused")));
    EXPECT_FALSE(text.contains(QStringLiteral("dropped debug line")));
}

TEST(ClientLoggingTest, DebugWordOpensTheFileToDebugLines)
{
    QTemporaryDir dir;
    ASSERT_TRUE(ClientLogging::install({dir.path() + QStringLiteral("/c.log"), QStringLiteral("debug")}));
    qDebug("Envelope request: {}");
    ClientLogging::logger()->flush();
    qInstallMessageHandler(nullptr);
    EXPECT_TRUE(readAllFilesIn(dir.path()).contains(QStringLiteral("[main] [debug] Envelope request: {}")));
}

// From the termination request on, a line is in the file as soon as it is logged: a process that
// dies on its way out keeps its last debug lines.
TEST(ClientLoggingTest, AfterTheTerminationRequestEveryLineReachesTheFileAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(ClientLogging::install({dir.path() + QStringLiteral("/c.log"), QStringLiteral("debug")}));
    ClientLogging::flushEveryMessage();
    qDebug("Shutdown waits for: upload query");
    const QString text = readAllFilesIn(dir.path());
    qInstallMessageHandler(nullptr);
    EXPECT_TRUE(text.contains(QStringLiteral("[main] [debug] Shutdown waits for: upload query"))) << text.toStdString();
}

TEST(ClientLoggingTest, InvalidWordWarnsOncePerSinkAndKeepsDefaults)
{
    QTemporaryDir dir;
    orvane::test::LogCapture capture;
    ASSERT_TRUE(ClientLogging::install({dir.path() + QStringLiteral("/c.log"), QStringLiteral("verbose")}));
    qInstallMessageHandler(nullptr);
    // The level messages come before the handler is installed, so the capture sees them.
    EXPECT_EQ(capture.count(QStringLiteral("Invalid log level: verbose")), 2);
    EXPECT_TRUE(capture.contains(QtInfoMsg, QStringLiteral("Log level set to verbose")));
}

TEST(ClientLoggingTest, UnopenableFileFallsBackToStandardError)
{
    QTemporaryDir dir;
    const QString missingFolder = dir.path() + QStringLiteral("/missing");
    EXPECT_FALSE(ClientLogging::install({missingFolder + QStringLiteral("/client.log"), QString()}));
    qInstallMessageHandler(nullptr);
    EXPECT_FALSE(QDir(missingFolder).exists());
    ASSERT_TRUE(ClientLogging::logger());
    EXPECT_EQ(ClientLogging::logger()->sinks().size(), 1u);
}
