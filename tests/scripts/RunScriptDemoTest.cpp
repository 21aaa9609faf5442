// scripts/run.sh on the programs of this build: with no server of the operator's own it serves the demo,
// the client logs in through its login dialog, and the demo server ends with the client.
#include "libs/common/DatabaseHelper.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace run_script_demo_test {

using orvane::common::DatabaseHelper;
using orvane::common::DatabaseNode;

constexpr int runTimeoutMs = 60000;
const QString allAreas = QStringLiteral("DRIVER: main menu areas: Monitor | Settings | Users | Access control | "
                                        "Advanced control | Attendance | Additional | Upload | Help");
// The read-only operator works for a company that is not the manager company.
const QString areasOfOtherCompanies = QStringLiteral(
    "DRIVER: main menu areas: Monitor | Settings | Users | Access control | Attendance | Additional | Upload | Help");

// Runs the work on the settings file as the client's store.
template<class F>
auto withStore(const QString& file, F work)
{
    const std::shared_ptr<QSettings> previous = DatabaseHelper::settings;
    DatabaseHelper::settings = std::make_shared<QSettings>(file, QSettings::IniFormat);
    const auto result = work();
    DatabaseHelper::settings->sync();
    DatabaseHelper::settings = previous;
    return result;
}

// The settings store of one run, read and written the way the client does.
class SettingsStore
{
public:
    explicit SettingsStore(const QString& home)
        : file(home + QStringLiteral("/config/Sundquill Solutions/Orvane Full.conf"))
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
    }

    QList<DatabaseNode> knownServers() const
    {
        return withStore(file, [] { return DatabaseHelper::getRecentDatabaseConnections(); });
    }

    void add(const QString& name, int port, int signalingPort) const
    {
        withStore(file, [&] {
            DatabaseNode node;
            node.kind = DatabaseNode::ServerKind;
            node.securityLevel = 0;
            node.name = name;
            node.address = QStringLiteral("127.0.0.1");
            node.port = port;
            node.signalingPort = signalingPort;
            node.used = true;
            DatabaseHelper::persistDatabaseConnection(node);
            return 0;
        });
    }

private:
    QString file;
};

// One run of the script with its own settings folder, on the programs already built.
class ScriptRun
{
public:
    explicit ScriptRun(const QString& home, const QString& client = QStringLiteral(ORVANE_SESSION_DRIVER_BINARY))
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("BUILD_DIR"), QStringLiteral(ORVANE_BUILD_DIR));
        env.insert(QStringLiteral("ORVANE_SKIP_BUILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("ORVANE_CLIENT"), client);
        process.setProcessEnvironment(env);
        process.setProgram(QStringLiteral("bash"));
    }

    ~ScriptRun()
    {
        // The script's own trap ends the client and the demo server; killing it would leave them behind.
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(20000)) {
                process.kill();
                process.waitForFinished(5000);
            }
        }
    }

    void start(const QStringList& arguments)
    {
        process.setArguments(QStringList{QStringLiteral(ORVANE_SOURCE_DIR "/scripts/run.sh"), QStringLiteral("--multipleinstances"),
                                         QStringLiteral("--loglevel"), QStringLiteral("debug")}
                             + arguments);
        process.start();
        ASSERT_TRUE(process.waitForStarted(5000));
    }

    bool waitForError(const QString& text, int timeoutMs = runTimeoutMs)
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

    bool waitForExit(int timeoutMs = runTimeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            process.waitForFinished(50);
            QCoreApplication::processEvents();
        }
        errors();
        output();
        return process.state() == QProcess::NotRunning;
    }

    QString errors()
    {
        stderrText += QString::fromUtf8(process.readAllStandardError());
        return stderrText;
    }

    QString output()
    {
        stdoutText += QString::fromUtf8(process.readAllStandardOutput());
        return stdoutText;
    }

    // The ports the script announced for the demo server; 0 when it announced none.
    QPair<int, int> demoPorts()
    {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("demo server on 127\\.0\\.0\\.1, HTTP port (\\d+), push channel port (\\d+)"))
                .match(output());
        return match.hasMatch() ? qMakePair(match.captured(1).toInt(), match.captured(2).toInt()) : qMakePair(0, 0);
    }

    QProcess process;
    QString stderrText;
    QString stdoutText;
};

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

// Nothing listens on the port any more.
::testing::AssertionResult portClosed(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(port));
    if (socket.waitForConnected(5000))
        return ::testing::AssertionFailure() << "port " << port << " still accepts connections";
    if (socket.error() != QAbstractSocket::ConnectionRefusedError)
        return ::testing::AssertionFailure() << "port " << port << ": " << socket.errorString().toStdString();
    return ::testing::AssertionSuccess();
}

class RunScriptDemoTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    SettingsStore store{dir.path()};
};

TEST_F(RunScriptDemoTest, DemoLoginThroughTheDialogReachesTheMainWindowAndTheServerStopsWithTheClient)
{
    ScriptRun run(dir.path());
    run.start({QStringLiteral("--type-login"), QStringLiteral("demo:demo:Alder & Finch Holdings"), QStringLiteral("--drive"),
               QStringLiteral("close")});
    ASSERT_TRUE(run.waitForExit()) << run.errors().toStdString();
    EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.process.exitCode(), 0) << run.errors().toStdString();

    const QString errors = run.errors();
    EXPECT_TRUE(inOrder(errors, {"LIFECYCLE: waitingForLogin entered", "DRIVER: typing the login of demo",
                                 "LIFECYCLE: waitingForCompanySelection entered",
                                 "DRIVER: picking the company Alder & Finch Holdings", "LIFECYCLE: loggedIn entered",
                                 allAreas, "DRIVER: performing close", "LIFECYCLE: closing entered"}));

    const QPair<int, int> ports = run.demoPorts();
    ASSERT_GT(ports.first, 0) << run.output().toStdString();
    EXPECT_TRUE(inOrder(run.output(), {"log in as demo / demo", "run.sh: demo server stopped"}));
    EXPECT_TRUE(portClosed(ports.first));
    EXPECT_TRUE(portClosed(ports.second));

    const QList<DatabaseNode> known = store.knownServers();
    ASSERT_EQ(known.size(), 1);
    EXPECT_EQ(known.first().name, QStringLiteral("Demo server"));
    EXPECT_EQ(known.first().address, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(known.first().securityLevel, 0);
    EXPECT_EQ(known.first().port, ports.first);
    EXPECT_EQ(known.first().signalingPort, ports.second);
}

// A "Demo server" entry of an earlier run gets the new ports; a signal to the script ends the client,
// then the demo server.
TEST_F(RunScriptDemoTest, EarlierDemoEntryIsRefreshedAndSigtermEndsClientAndServer)
{
    store.add(QStringLiteral("Demo server"), 1, 2);
    ScriptRun run(dir.path());
    run.start({QStringLiteral("--type-login"), QStringLiteral("viewer:viewer"), QStringLiteral("--drive"), QStringLiteral("stay")});
    // The menu is first reported empty, then again once the privileges have arrived.
    ASSERT_TRUE(run.waitForError(areasOfOtherCompanies)) << run.errors().toStdString();
    const QPair<int, int> ports = run.demoPorts();
    ASSERT_GT(ports.first, 0) << run.output().toStdString();
    const QList<DatabaseNode> known = store.knownServers();
    ASSERT_EQ(known.size(), 1);
    EXPECT_EQ(known.first().port, ports.first);
    EXPECT_EQ(known.first().signalingPort, ports.second);

    run.process.terminate();
    ASSERT_TRUE(run.waitForExit()) << run.errors().toStdString();
    EXPECT_EQ(run.process.exitCode(), 0) << run.errors().toStdString();
    EXPECT_TRUE(run.errors().contains(QStringLiteral("LIFECYCLE: closing entered")));
    EXPECT_TRUE(run.output().contains(QStringLiteral("run.sh: demo server stopped")));
    EXPECT_TRUE(portClosed(ports.first));
    EXPECT_TRUE(portClosed(ports.second));
}

// The demo refuses a wrong password as the server does, and the login dialog says why.
TEST_F(RunScriptDemoTest, WrongPasswordIsRefusedWithTheDialogsMessage)
{
    ScriptRun run(dir.path());
    run.start({QStringLiteral("--type-login"), QStringLiteral("demo:Demo")});
    ASSERT_TRUE(run.waitForError(QStringLiteral("DRIVER: login dialog says: Invalid username or password.")))
        << run.errors().toStdString();
    run.process.terminate();
    ASSERT_TRUE(run.waitForExit()) << run.errors().toStdString();
    EXPECT_FALSE(run.errors().contains(QStringLiteral("LIFECYCLE: loggedIn entered")));
    EXPECT_TRUE(run.output().contains(QStringLiteral("run.sh: demo server stopped")));
}

// The client itself, not the driver: nobody answers the welcome box, and the end of the program destroys the
// window under it.
TEST_F(RunScriptDemoTest, SigtermWhileTheWelcomeBoxWaitsEndsClientAndServerCleanly)
{
    ScriptRun run(dir.path(), QStringLiteral(ORVANE_CLIENT_BINARY));
    run.start({QStringLiteral("--connection"), QStringLiteral("Demo server"), QStringLiteral("--username"), QStringLiteral("viewer"),
               QStringLiteral("--password"), QStringLiteral("viewer")});
    ASSERT_TRUE(run.waitForError(QStringLiteral("Message box shown: Accessing the manual"))) << run.errors().toStdString();
    const QPair<int, int> ports = run.demoPorts();

    run.process.terminate();
    ASSERT_TRUE(run.waitForExit()) << run.errors().toStdString();
    EXPECT_EQ(run.process.exitCode(), 0) << run.errors().toStdString();
    EXPECT_TRUE(inOrder(run.errors(), {"Termination requested by signal 15", "LIFECYCLE: closing entered"}));
    EXPECT_TRUE(run.output().contains(QStringLiteral("run.sh: demo server stopped")));
    EXPECT_TRUE(portClosed(ports.first));
}

// --no-demo, or a server of the operator's own: the client starts alone and the store stays as it was.
TEST_F(RunScriptDemoTest, NoDemoWhenSkippedOrWhenTheOperatorKnowsAServer)
{
    struct Case
    {
        const char* name;
        bool ownServer;
        QStringList arguments;
        const char* reached;
    };
    const Case cases[] = {
        {"--no-demo", false, {QStringLiteral("--No-Demo")}, "LIFECYCLE: disconnected entered"},
        {"own server", true, {}, "LIFECYCLE: probeServerConnection entered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        SettingsStore settings(home.path());
        if (c.ownServer) {
            settings.add(QStringLiteral("Demo server"), 3, 4);
            settings.add(QStringLiteral("Office"), 5, 6);
        }
        const QList<DatabaseNode> before = settings.knownServers();
        ScriptRun run(home.path());
        run.start(c.arguments);
        ASSERT_TRUE(run.waitForError(QString::fromUtf8(c.reached))) << run.errors().toStdString();
        run.process.terminate();
        ASSERT_TRUE(run.waitForExit()) << run.errors().toStdString();
        EXPECT_FALSE(run.output().contains(QStringLiteral("demo server"))) << run.output().toStdString();
        EXPECT_EQ(settings.knownServers(), before);
    }
}

} // namespace run_script_demo_test
