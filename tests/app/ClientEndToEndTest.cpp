// The real client program against the fake server: logging, lifecycle, probe, termination and
// the single-instance guard, observed through its log and the server's recorded requests.
#include "libs/common/DatabaseHelper.h"

#include "tests/support/FakeServer.h"
#include "tests/support/WaitUntil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

using orvane::common::DatabaseHelper;
using orvane::common::DatabaseNode;
using orvane::test::FakeServer;

namespace {

constexpr int startTimeoutMs = 20000;

// One run of the client with its own settings and temporary folders.
class ClientRun
{
public:
    explicit ClientRun(const QString& home, const QString& tmp = QString())
        : home(home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!tmp.isEmpty())
            env.insert(QStringLiteral("TMPDIR"), tmp);
        process.setProcessEnvironment(env);
        process.setProgram(QStringLiteral(ORVANE_CLIENT_BINARY));
    }

    ~ClientRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    void start(const QStringList& arguments)
    {
        process.setArguments(arguments);
        process.start();
        ASSERT_TRUE(process.waitForStarted(5000));
    }

    // Standard error gets every line the log level lets through, at once.
    bool waitForError(const QString& text, int timeoutMs = startTimeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!errors().contains(text)) {
            if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
                return errors().contains(text);
            process.waitForReadyRead(50);
            QCoreApplication::processEvents();
        }
        return true;
    }

    QString errors()
    {
        stderrText += QString::fromUtf8(process.readAllStandardError());
        return stderrText;
    }

    void signal(int number) { ::kill(static_cast<pid_t>(process.processId()), number); }

    // Asks the client to end as the desktop would, and waits for it.
    // Whether the program handles the signal itself by now (its caught-signal mask in /proc).
    bool catches(int signalNumber) const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("SigCgt:"))
                return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signalNumber - 1)) & 1U;
        }
        return false;
    }

    bool terminate(int timeoutMs = 15000)
    {
        signal(SIGTERM);
        return waitForExit(timeoutMs);
    }

    bool waitForExit(int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            process.waitForFinished(50);
            QCoreApplication::processEvents();
        }
        errors();
        return process.state() == QProcess::NotRunning;
    }

    QString logFilePath() const { return home + QStringLiteral("/client.log"); }

    QStringList logFiles() const
    {
        return QDir(home).entryList({QStringLiteral("client.log_*")}, QDir::Files);
    }

    QString logText() const
    {
        QString text;
        for (const QString& name : logFiles()) {
            QFile file(home + QLatin1Char('/') + name);
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }

    QString home;
    QProcess process;
    QString stderrText;
};

// The lines, in this order, each after the one before.
::testing::AssertionResult inOrder(const QString& text, const QStringList& lines)
{
    int from = 0;
    for (const QString& line : lines) {
        const int at = text.indexOf(line, from);
        if (at < 0)
            return ::testing::AssertionFailure() << "missing in order: " << line.toStdString() << "\n" << text.toStdString();
        from = at + line.size();
    }
    return ::testing::AssertionSuccess();
}

QString firstLifecycleLine(const QString& text)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("LIFECYCLE: [^\\r\\n]*")).match(text);
    return match.hasMatch() ? match.captured(0) : QString();
}

void seedKnownServer(const QString& home, quint16 port)
{
    const QString file = home + QStringLiteral("/config/Sundquill Solutions/Orvane Full.conf");
    QDir().mkpath(QFileInfo(file).absolutePath());
    const std::shared_ptr<QSettings> previous = DatabaseHelper::settings;
    DatabaseHelper::settings = std::make_shared<QSettings>(file, QSettings::IniFormat);
    DatabaseNode node;
    node.kind = DatabaseNode::ServerKind;
    node.securityLevel = 0;
    node.name = QStringLiteral("Fake server");
    node.address = QStringLiteral("127.0.0.1");
    node.port = port;
    node.signalingPort = port;
    node.used = true;
    DatabaseHelper::persistDatabaseConnection(node);
    DatabaseHelper::settings->sync();
    DatabaseHelper::settings = previous;
}

QStringList debugRunArguments(const ClientRun& run)
{
    return {QStringLiteral("--multipleinstances"), QStringLiteral("--logfile"), run.logFilePath(),
            QStringLiteral("--loglevel"), QStringLiteral("debug")};
}

} // namespace

class ClientEndToEndTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
};

TEST_F(ClientEndToEndTest, WithoutKnownServerTheSelectorShowsAndSigtermEndsCleanly)
{
    ClientRun run(dir.path());
    run.start(debugRunArguments(run));
    ASSERT_TRUE(run.waitForError(QStringLiteral("LIFECYCLE: disconnected entered"))) << run.errors().toStdString();
    ASSERT_TRUE(run.terminate());
    EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.process.exitCode(), 0);

    const QString log = run.logText();
    EXPECT_EQ(firstLifecycleLine(log), QStringLiteral("LIFECYCLE: disconnected entered"));
    EXPECT_TRUE(inOrder(log, {"LIFECYCLE: disconnected entered", "AbstractLoginDialog::reloadRecentDatabases",
                              "LIFECYCLE: disconnected exited", "LIFECYCLE: closing entered"}));
    EXPECT_FALSE(log.contains(QStringLiteral("Probing server:")));
    // The default line form: [date time.ms] [main] [level] text.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("(^|\\n)\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] \\[main\\] "
                                                  "\\[debug\\] LIFECYCLE: disconnected entered\\r?\\n"))
                    .match(log)
                    .hasMatch());
    ASSERT_EQ(run.logFiles().size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^client\\.log_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d$"))
                    .match(run.logFiles().first())
                    .hasMatch());
}

// A request to end the program that comes while it is still starting is kept until the lifecycle runs,
// then ends the program the normal way instead of killing it.
TEST_F(ClientEndToEndTest, TerminationDuringStartUpEndsCleanly)
{
    ClientRun run(dir.path());
    run.start(debugRunArguments(run));
    // The first line comes when the logging is set up, long before the event loop runs.
    ASSERT_TRUE(run.waitForError(QStringLiteral("Log level set to"))) << run.errors().toStdString();
    ASSERT_FALSE(run.errors().contains(QStringLiteral("LIFECYCLE:")));
    ASSERT_TRUE(run.terminate());
    EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.process.exitCode(), 0);
    EXPECT_TRUE(run.errors().contains(QStringLiteral("Termination requested by signal 15")));
    EXPECT_TRUE(inOrder(run.errors(), {"LIFECYCLE: disconnected entered", "LIFECYCLE: closing entered"}))
        << run.errors().toStdString();
}

TEST_F(ClientEndToEndTest, KnownServerIsProbedAndTheLoginPageFollows)
{
    FakeServer server;
    server.start();
    seedKnownServer(dir.path(), server.httpPort());
    ClientRun run(dir.path());
    run.start(debugRunArguments(run));
    ASSERT_TRUE(run.waitForError(QStringLiteral("LIFECYCLE: waitingForLogin entered"))) << run.errors().toStdString();
    ASSERT_TRUE(run.terminate());
    EXPECT_EQ(run.process.exitCode(), 0);

    const QList<FakeServer::Request> probes = server.requestsFor(QStringLiteral("/api/version"));
    ASSERT_EQ(probes.size(), 1);
    EXPECT_EQ(probes.first().method, QByteArray("GET"));

    const QString log = run.logText();
    EXPECT_EQ(firstLifecycleLine(log), QStringLiteral("LIFECYCLE: probeServerConnection entered"));
    EXPECT_TRUE(inOrder(log, {QStringLiteral("[info] Probing server: QUrl(\"http://127.0.0.1:%1/api/version\")").arg(server.httpPort()),
                              "LIFECYCLE: probeServerConnection exited", "LIFECYCLE: connected entered",
                              "LIFECYCLE: waitingForLogin entered", "LIFECYCLE: waitingForLogin exited",
                              "LIFECYCLE: connected exited", "LIFECYCLE: closing entered"}));
}

TEST_F(ClientEndToEndTest, StoppedServerFailsTheProbeAndShowsTheSelector)
{
    QTcpServer reserve;
    ASSERT_TRUE(reserve.listen(QHostAddress::LocalHost));
    const quint16 port = reserve.serverPort();
    reserve.close();
    seedKnownServer(dir.path(), port);
    ClientRun run(dir.path());
    run.start(debugRunArguments(run));
    ASSERT_TRUE(run.waitForError(QStringLiteral("LIFECYCLE: disconnected entered"))) << run.errors().toStdString();
    ASSERT_TRUE(run.terminate());
    EXPECT_EQ(run.process.exitCode(), 0);

    const QString log = run.logText();
    EXPECT_TRUE(inOrder(log, {"LIFECYCLE: probeServerConnection entered", "[warning] Probing error:",
                              "LIFECYCLE: probeServerConnection exited", "LIFECYCLE: disconnected entered",
                              "LIFECYCLE: closing entered"}));
    EXPECT_FALSE(log.contains(QStringLiteral("LIFECYCLE: waitingForLogin entered")));
}

TEST_F(ClientEndToEndTest, InvalidLevelWordWarnsPerSinkAndKeepsTheDefaults)
{
    ClientRun run(dir.path());
    run.start({QStringLiteral("--multipleinstances"), QStringLiteral("--logfile"), run.logFilePath(),
               QStringLiteral("--loglevel"), QStringLiteral("Verbose")});
    ASSERT_TRUE(run.waitForError(QStringLiteral("Log level set to verbose"))) << run.errors().toStdString();
    // The start banner's info line is in the file once the application object exists; the
    // termination request is handled once the program has taken the signal over.
    ASSERT_TRUE(orvane::test::waitUntil(
        [&run] { return run.logText().contains(QStringLiteral("[info] SSL Build version:")) && run.catches(SIGTERM); },
        startTimeoutMs));
    ASSERT_TRUE(run.terminate());
    EXPECT_EQ(run.process.exitCode(), 0);
    EXPECT_EQ(run.errors().count(QStringLiteral("Invalid log level: verbose")), 2);
    // The file keeps its info level: the start banner's info line, no lifecycle debug lines.
    const QString log = run.logText();
    EXPECT_TRUE(log.contains(QStringLiteral("[info] SSL Build version:"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("LIFECYCLE:")));
    // Standard error keeps its warning level.
    EXPECT_FALSE(run.errors().contains(QStringLiteral("LIFECYCLE:")));
}

TEST_F(ClientEndToEndTest, UnopenableLogFileFallsBackToStandardError)
{
    ClientRun run(dir.path());
    const QString missing = dir.path() + QStringLiteral("/missing/client.log");
    // The options are found anywhere, also behind an option without a value.
    run.start({QStringLiteral("--multipleinstances"), QStringLiteral("--LOGFILE"), missing, QStringLiteral("--loglevel"),
               QStringLiteral("DEBUG")});
    ASSERT_TRUE(run.waitForError(QStringLiteral("LIFECYCLE: disconnected entered"))) << run.errors().toStdString();
    ASSERT_TRUE(run.terminate());
    EXPECT_TRUE(inOrder(run.errors(), {"[warning] Cannot initialize file logging", "LIFECYCLE: disconnected entered"}));
    EXPECT_FALSE(QDir(dir.path() + QStringLiteral("/missing")).exists());
}

TEST_F(ClientEndToEndTest, SingleInstanceGuardStopsOnlyTheVerifiedOwner)
{
    // The segment's key lives in the temporary folder: a private one keeps this test apart.
    const QString tmp = dir.path() + QStringLiteral("/tmp");
    ASSERT_TRUE(QDir().mkpath(tmp));
    const QStringList ownerArgs{QStringLiteral("--loglevel"), QStringLiteral("debug")};

    ClientRun owner(dir.path() + QStringLiteral("/owner"), tmp);
    owner.start(ownerArgs);
    ASSERT_TRUE(owner.waitForError(QStringLiteral("LIFECYCLE: disconnected entered"))) << owner.errors().toStdString();

    ClientRun free(dir.path() + QStringLiteral("/free"), tmp);
    free.start({QStringLiteral("--multipleinstances"), QStringLiteral("--loglevel"), QStringLiteral("debug")});
    ASSERT_TRUE(free.waitForError(QStringLiteral("LIFECYCLE: disconnected entered")));

    // A second start is refused and asks the owner to come to the front.
    ClientRun second(dir.path() + QStringLiteral("/second"), tmp);
    second.start(ownerArgs);
    ASSERT_TRUE(second.waitForExit(startTimeoutMs));
    EXPECT_EQ(second.process.exitCode(), 0);
    EXPECT_TRUE(second.errors().contains(QStringLiteral("other process is alive. Sending focus signal, then exiting.")));
    EXPECT_FALSE(second.errors().contains(QStringLiteral("LIFECYCLE:")));
    EXPECT_TRUE(owner.waitForError(QStringLiteral("Single instance focus request received."), 5000));

    // A hung owner (no heartbeat for over five seconds) is stopped and its segment taken over.
    const qint64 ownerPid = owner.process.processId();
    owner.signal(SIGSTOP);
    QThread::msleep(5600);
    ClientRun successor(dir.path() + QStringLiteral("/successor"), tmp);
    successor.start(ownerArgs);
    ASSERT_TRUE(successor.waitForError(QStringLiteral("LIFECYCLE: disconnected entered"))) << successor.errors().toStdString();
    EXPECT_TRUE(inOrder(successor.errors(), {"but process seems to be dead. Trying to clean it up.",
                                             QStringLiteral("Force stopping dead processes: (%1)").arg(ownerPid),
                                             "Force stop was successful."}));
    EXPECT_TRUE(owner.waitForExit(5000));
    EXPECT_EQ(owner.process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(free.process.state(), QProcess::Running);

    // An owner that is gone leaves a segment nobody holds: the next start simply takes it.
    successor.signal(SIGKILL);
    ASSERT_TRUE(successor.waitForExit(5000));
    ClientRun next(dir.path() + QStringLiteral("/next"), tmp);
    next.start(ownerArgs);
    ASSERT_TRUE(next.waitForError(QStringLiteral("LIFECYCLE: disconnected entered"))) << next.errors().toStdString();
    EXPECT_FALSE(next.errors().contains(QStringLiteral("Single instance shared memory already exists")));

    EXPECT_TRUE(next.terminate());
    EXPECT_EQ(next.process.exitCode(), 0);
    EXPECT_EQ(free.process.state(), QProcess::Running);
    EXPECT_TRUE(free.terminate());
    EXPECT_EQ(free.process.exitCode(), 0);
}
