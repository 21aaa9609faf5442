// A whole session with the real client against the fake server: login from the command line to
// the main window, logout, company change and the end of the program, observed through the
// client's log and the requests the server recorded.
#include "libs/common/DatabaseHelper.h"
#include "libs/core/menus/MenuRegistry.h"
#include "libs/core/factory/normalizedTypeName.h"
#include "shell/menus/MenuRegistration.h"
#include "tests/support/FakeServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <typeindex>

namespace sessione2e {

using orvane::common::DatabaseHelper;
using orvane::common::DatabaseNode;
using orvane::test::FakeServer;
using Answer = orvane::test::FakeServerScenario::Answer;

constexpr int sessionTimeoutMs = 30000;
const QString password = QStringLiteral("Pw-7f3c9e");
const QString token = QStringLiteral("T-4b1d88e0");
const QString serverName = QStringLiteral("Fake server");

// One run of the client (or of the driver around it) with its own settings folder.
class SessionClientRun
{
public:
    // With tmp, the run keeps its single-instance segment in that folder and takes part in the guard.
    SessionClientRun(const QString& program, const QString& home, const QString& tmp = QString())
        : home(home)
        , singleInstance(!tmp.isEmpty())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (singleInstance)
            env.insert(QStringLiteral("TMPDIR"), tmp);
        process.setProcessEnvironment(env);
        process.setProgram(program);
    }

    ~SessionClientRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    void start(const QStringList& extra)
    {
        QStringList arguments = extra;
        if (!singleInstance)
            arguments << QStringLiteral("--multipleinstances");
        arguments << QStringLiteral("--logfile") << logPath()
                  << QStringLiteral("--loglevel") << QStringLiteral("debug") << QStringLiteral("--connection")
                  << serverName << QStringLiteral("--username") << QStringLiteral("admin")
                  << QStringLiteral("--password") << password;
        process.setArguments(arguments);
        process.start();
        ASSERT_TRUE(process.waitForStarted(5000));
    }

    bool waitFor(const QString& text, int count = 1, int timeoutMs = sessionTimeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (errors().count(text) < count) {
            if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
                return errors().count(text) >= count;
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

    bool terminate(int timeoutMs)
    {
        requestTermination();
        return waitForEnd(timeoutMs);
    }

    void requestTermination() { ::kill(static_cast<pid_t>(process.processId()), SIGTERM); }

    bool waitForEnd(int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            process.waitForFinished(50);
            QCoreApplication::processEvents();
        }
        errors();
        return process.state() == QProcess::NotRunning;
    }

    QString logPath() const { return home + QStringLiteral("/client.log"); }

    QString logText() const
    {
        QString text;
        for (const QString& name : QDir(home).entryList({QStringLiteral("client.log_*")}, QDir::Files)) {
            QFile file(home + QLatin1Char('/') + name);
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }

    QString settingsPath() const
    {
        return home + QStringLiteral("/config/Sundquill Solutions/Orvane Full.conf");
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

    QString home;
    bool singleInstance = false;
    QProcess process;
    QString stderrText;
};

::testing::AssertionResult linesInOrder(const QString& text, const QStringList& lines)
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

QJsonObject companyRow(int id, const QString& name)
{
    return {{"companyId", id}, {"companyName", name}, {"adminGroupId", id * 10}, {"adminGroupName", "Admins"}};
}

const QString operatorEmail = QStringLiteral("ops@acme.example");

// Every page of the menus by its privilege name, as the client registers them.
QStringList allPagePrivileges()
{
    using orvane::client::core::MenuRegistry;
    if (MenuRegistry::getMainMenus().empty())
        orvane::client::registerMenus();
    QStringList names;
    for (const std::type_index& menu : MenuRegistry::getMainMenus())
        for (const std::type_index& page : MenuRegistry::getSubMenus(menu))
            names << QString::fromStdString(orvane::client::core::normalizedTypeName(page));
    for (const std::type_index& page : MenuRegistry::getSubmenusOutsideMenuStructure())
        names << QString::fromStdString(orvane::client::core::normalizedTypeName(page));
    return names;
}

// The privilege set of an operator holding every page at full access but the ones left out.
QJsonObject privilegeSet(const QStringList& withheld = {})
{
    QJsonArray items;
    for (const QString& name : allPagePrivileges())
        if (!withheld.contains(name))
            items.append(QJsonObject{{"key", QJsonObject{{"privilege", name}}}, {"value", 2}});
    return {{"privileges", items}, {"administratorGroup", false}};
}

const QString eventListPage = QStringLiteral("orvane::common::IEventListPage");

// What the server tells the session before its main window opens.
struct SessionData
{
    Answer managerCompany = Answer::ok(false);
    Answer adminData = Answer::ok(QJsonObject{{"fullName", "Ada Admin"}, {"phone", "+36 1 555 0100"}, {"email", operatorEmail}});
    Answer privileges = Answer::ok(privilegeSet());
};

const QString allAreas = QStringLiteral("DRIVER: main menu areas: Monitor | Settings | Users | Access control | "
                                        "Advanced control | Attendance | Additional | Upload | Help");
// Every entry of Advanced control is for the manager company alone.
const QString areasOfOtherCompanies = QStringLiteral(
    "DRIVER: main menu areas: Monitor | Settings | Users | Access control | Attendance | Additional | Upload | Help");
const QString emailWarning = QStringLiteral("DRIVER: box answered: E-mail address field is mandatory");

class SessionEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override { server.start(); }

    // One company; the company choice and the session data answer as given.
    void scriptServer(const Answer& companyChoice = Answer::ok(true), const SessionData& session = SessionData())
    {
        server.setVersion(QStringLiteral("1.0.0"));
        const QJsonArray companies{companyRow(4, QStringLiteral("Acme"))};
        const QJsonObject login{{"userName", "admin"},
                                {"token", token},
                                {"version", "1.0.0"},
                                {"mustChangePassword", false},
                                {"loadedPlugins", QJsonArray()},
                                {"availableCompaniesAndGroups", companies}};
        server.addAnswer(QStringLiteral("AuthenticationService/getLoginProviders"), Answer::ok(QJsonArray()));
        server.addAnswer(QStringLiteral("AuthenticationService/clientLogin"), Answer::ok(login));
        server.addAnswer(QStringLiteral("AuthenticationService/getManagedCompaniesForAdmin"), Answer::ok(companies));
        server.addAnswer(QStringLiteral("AuthenticationService/managedCompanyIdSet"), companyChoice);
        server.addAnswer(QStringLiteral("AuthenticationService/logout"), Answer::ok(QJsonValue()));
        server.addAnswer(QStringLiteral("AuthenticationService/loggedInAsDefaultCompany"), session.managerCompany);
        server.addAnswer(QStringLiteral("AuthenticationService/getAdminData"), session.adminData);
        server.addAnswer(QStringLiteral("AuthenticationService/getPrivileges"), session.privileges);
        server.addAnswer(QStringLiteral("AuthenticationService/listenToPrivilegeChanges"), Answer::ok(QJsonValue()));
        server.addAnswer(QStringLiteral("AuthenticationService/_removeCallback"), Answer::ok(QJsonValue()));
        seedKnownServer();
    }

    void seedKnownServer()
    {
        const QString file = dir.path() + QStringLiteral("/config/Sundquill Solutions/Orvane Full.conf");
        QDir().mkpath(QFileInfo(file).absolutePath());
        const std::shared_ptr<QSettings> previous = DatabaseHelper::settings;
        DatabaseHelper::settings = std::make_shared<QSettings>(file, QSettings::IniFormat);
        DatabaseNode node;
        node.kind = DatabaseNode::ServerKind;
        node.securityLevel = 0;
        node.name = serverName;
        node.address = QStringLiteral("127.0.0.1");
        node.port = server.httpPort();
        node.signalingPort = server.wsPort();
        node.used = true;
        DatabaseHelper::persistDatabaseConnection(node);
        DatabaseHelper::settings->sync();
        DatabaseHelper::settings = previous;
    }

    QTemporaryDir dir;
    FakeServer server;
};

TEST_F(SessionEndToEndTest, CommandLineLoginOpensTheSessionAndItsMainWindow)
{
    SessionData managerSession;
    managerSession.managerCompany = Answer::ok(true);
    scriptServer(Answer::ok(true), managerSession);
    SessionClientRun run(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path());
    run.start({});
    ASSERT_TRUE(run.waitFor(allAreas)) << run.errors().toStdString();

    const auto login = server.waitForRequest(QStringLiteral("AuthenticationService/clientLogin"));
    ASSERT_TRUE(login);
    const QJsonObject body = login->json();
    EXPECT_EQ(body.value(QStringLiteral("username")).toString(), QStringLiteral("admin"));
    EXPECT_TRUE(body.contains(QStringLiteral("password")));
    EXPECT_EQ(body.value(QStringLiteral("language")).toString(), QStringLiteral("English"));
    // A password login names no provider: the optional member stays out of the body.
    EXPECT_FALSE(body.contains(QStringLiteral("loginProvider")));
    EXPECT_EQ(server.callCount(QStringLiteral("AuthenticationService/getManagedCompaniesForAdmin")), 1);
    EXPECT_EQ(server.callCount(QStringLiteral("AuthenticationService/managedCompanyIdSet")), 1);
    EXPECT_TRUE(server.waitForAuthenticate()) << "the session authenticates the push channel";
    // The session asks about the chosen company, with the token of the login.
    const auto managerQuery = server.waitForRequest(QStringLiteral("AuthenticationService/loggedInAsDefaultCompany"));
    ASSERT_TRUE(managerQuery);
    EXPECT_EQ(managerQuery->header("Authorization"), QByteArray("Bearer ") + token.toUtf8());
    EXPECT_EQ(managerQuery->header("X-Company-Id"), QByteArray("4"));
    EXPECT_EQ(server.callCount(QStringLiteral("AuthenticationService/getAdminData")), 1);
    const auto privilegeQuery = server.waitForRequest(QStringLiteral("AuthenticationService/getPrivileges"));
    ASSERT_TRUE(privilegeQuery);
    EXPECT_EQ(privilegeQuery->header("Authorization"), QByteArray("Bearer ") + token.toUtf8());
    EXPECT_TRUE(server.waitForRequest(QStringLiteral("AuthenticationService/listenToPrivilegeChanges")));
    // The main window asks the settings client which device sockets the server could not open.
    const auto socketCheck = server.waitForRequest(QStringLiteral("SettingsAPIService/isServerSocketListening"),
                                                   sessionTimeoutMs);
    ASSERT_TRUE(socketCheck.has_value());
    EXPECT_EQ(socketCheck->body, QByteArray("{\n}"));
    // The upload button asks the upload service's client for its state.
    const auto uploadQuery = server.waitForRequest(QStringLiteral("UploadAPIService/getDataForUploadButton"), sessionTimeoutMs);
    ASSERT_TRUE(uploadQuery);
    EXPECT_EQ(uploadQuery->header("Authorization"), QByteArray("Bearer ") + token.toUtf8());
    EXPECT_EQ(uploadQuery->json(), QJsonObject());

    const QString errors = run.errors();
    EXPECT_TRUE(linesInOrder(errors, {"LIFECYCLE: waitingForLogin entered", "LIFECYCLE: waitingForCompanySelection entered",
                                      "LIFECYCLE: loggedIn entered", "LIFECYCLE: serverFunctioning entered",
                                      "MainWindow::afterLogin finished."}));
    EXPECT_FALSE(errors.contains(emailWarning)) << "the operator's e-mail is known";
    EXPECT_FALSE(errors.contains(QStringLiteral("Session query")));

    ASSERT_TRUE(run.terminate(20000));
    EXPECT_EQ(run.process.exitCode(), 0);
    EXPECT_EQ(server.callCount(QStringLiteral("AuthenticationService/logout")), 0) << "ending the program is no logout";
    EXPECT_TRUE(QSettings(run.settingsPath(), QSettings::IniFormat).contains(QStringLiteral("lastLoggedInAdmin")));

    // A full run at debug level keeps the secrets out of the log.
    const QString log = run.logText();
    ASSERT_TRUE(log.contains(QStringLiteral("LIFECYCLE: serverFunctioning entered")));
    EXPECT_FALSE(log.contains(password)) << "password in the log";
    EXPECT_FALSE(log.contains(token)) << "token in the log";
    EXPECT_FALSE(run.errors().contains(password));
    EXPECT_FALSE(run.errors().contains(token));
}

// Whatever the session data queries answer, the operator gets a main window; a failed query
// leaves its default in place and says so in the log.
TEST_F(SessionEndToEndTest, SessionDataDecidesTheMenusAndTheEmailWarning)
{
    struct Case
    {
        const char* name;
        SessionData data;
        QString areas;
        bool emailWarningShown;
        const char* warning; // empty: no query fails
    };
    const SessionData usual;
    const Case cases[] = {
        {"other company", usual, areasOfOtherCompanies, false, ""},
        {"operator data fails", {Answer::ok(true), Answer::httpStatus(500)}, allAreas, true,
         "Session query getAdminData failed, the session goes on with its default:"},
        {"company query fails", {Answer::failure(17, QStringLiteral("no such query")), usual.adminData},
         areasOfOtherCompanies, false, "Session query loggedInAsDefaultCompany failed, the session goes on with its default:"},
        {"operator without e-mail", {Answer::ok(false), Answer::ok(QJsonObject{{"fullName", "Ada Admin"}, {"email", ""}})},
         areasOfOtherCompanies, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setScenario(orvane::test::FakeServerScenario());
        server.clearRequests();
        scriptServer(Answer::ok(true), c.data);
        SessionClientRun run(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path());
        run.start({});
        ASSERT_TRUE(run.waitFor(c.areas)) << run.errors().toStdString();
        // The warning box is raised shortly after the operator's data has answered.
        run.waitFor(emailWarning, 1, 1000);

        const QString errors = run.errors();
        EXPECT_EQ(errors.contains(emailWarning), c.emailWarningShown);
        if (*c.warning)
            EXPECT_TRUE(linesInOrder(errors, {"LIFECYCLE: loggedIn entered", c.warning}));
        else
            EXPECT_FALSE(errors.contains(QStringLiteral("Session query"))) << errors.toStdString();
        EXPECT_EQ(errors.count(QStringLiteral("MainWindow::afterLogin finished.")), 1);
        ASSERT_TRUE(run.terminate(20000));
        EXPECT_EQ(run.process.exitCode(), 0);
    }
}

// Ending the program while the session data is still on its way cancels the call instead of waiting
// for it, and the late answer touches nothing of the session that is gone.
TEST_F(SessionEndToEndTest, TerminationWhileTheSessionDataIsOnItsWayCancelsIt)
{
    SessionData slow;
    slow.adminData = slow.adminData.withDelay(30000);
    scriptServer(Answer::ok(true), slow);
    SessionClientRun run(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path());
    run.start({});
    ASSERT_TRUE(server.waitForRequest(QStringLiteral("AuthenticationService/getAdminData"), sessionTimeoutMs));
    ASSERT_TRUE(run.waitFor(QStringLiteral("LIFECYCLE: loggedIn entered"))) << run.errors().toStdString();

    ASSERT_TRUE(run.terminate(25000)) << run.errors().toStdString();
    EXPECT_EQ(run.process.exitCode(), 0);
    const QString errors = run.errors();
    EXPECT_TRUE(linesInOrder(errors, {"LIFECYCLE: loggedIn exited", "LIFECYCLE: closing entered"})) << errors.toStdString();
    for (const char* absent : {"Shutdown is still waiting for", "Task continuation failed"})
        EXPECT_FALSE(errors.contains(QLatin1String(absent))) << absent << "\n" << errors.toStdString();
}

// The window opens with the session; menus and the e-mail warning follow the answers as they come.
TEST_F(SessionEndToEndTest, MainWindowOpensWithTheSessionAndFollowsItsAnswers)
{
    struct Case
    {
        const char* name;
        QString email;
        bool emailWarningShown;
    };
    const Case cases[] = {{"operator with e-mail", operatorEmail, false}, {"operator without e-mail", QString(), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setScenario(orvane::test::FakeServerScenario());
        server.clearRequests();
        SessionData slow;
        slow.managerCompany = Answer::ok(true).withDelay(2500);
        slow.adminData = Answer::ok(QJsonObject{{"fullName", "Ada Admin"}, {"email", c.email}}).withDelay(2500);
        scriptServer(Answer::ok(true), slow);
        SessionClientRun run(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path());
        run.start({QStringLiteral("--drive"), QStringLiteral("stay")});
        ASSERT_TRUE(run.waitFor(allAreas)) << run.errors().toStdString();
        run.waitFor(emailWarning, 1, 1000);

        const QString errors = run.errors();
        EXPECT_TRUE(errors.contains(QStringLiteral("DRIVER: session started, main window open: yes"))) << errors.toStdString();
        EXPECT_TRUE(linesInOrder(errors, {"LIFECYCLE: loggedIn entered", "MainWindow::afterLogin finished.",
                                          areasOfOtherCompanies, allAreas}));
        EXPECT_EQ(errors.contains(emailWarning), c.emailWarningShown);
        ASSERT_TRUE(run.terminate(20000));
        EXPECT_EQ(run.process.exitCode(), 0);
    }
}

// An operator sees and opens only the pages the server's privilege set grants; a pushed change of the
// set takes effect at once.
TEST_F(SessionEndToEndTest, PrivilegesDecideWhatTheOperatorSeesAndOpens)
{
    SessionData restricted;
    restricted.privileges = Answer::ok(privilegeSet({eventListPage}));
    scriptServer(Answer::ok(true), restricted);
    SessionClientRun run(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path());
    run.start({QStringLiteral("--drive"), QStringLiteral("open:IEventListPage,shortcut:IEventListPage,stay")});
    ASSERT_TRUE(run.waitFor(QStringLiteral("DRIVER: performing stay"))) << run.errors().toStdString();

    QString errors = run.errors();
    EXPECT_TRUE(errors.contains(QStringLiteral("DRIVER: current page: IDashboardPage"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral(" IDashboardPage ")));
    EXPECT_FALSE(errors.contains(QStringLiteral(" IEventListPage "))) << "the menu lists a page withheld";
    EXPECT_FALSE(errors.contains(QStringLiteral("DRIVER: current page: IEventListPage"))) << errors.toStdString();

    // Granted by a push: the entry appears; withheld again: it goes.
    ASSERT_EQ(server.pushPrivilegeChange(privilegeSet()), 1);
    ASSERT_TRUE(run.waitFor(QStringLiteral(" IEventListPage "))) << run.errors().toStdString();
    ASSERT_EQ(server.pushPrivilegeChange(privilegeSet({eventListPage})), 1);
    ASSERT_TRUE(run.waitFor(QStringLiteral("DRIVER: menu entries: IDashboardPage"), 3)) << run.errors().toStdString();
    errors = run.errors();
    EXPECT_FALSE(errors.mid(errors.lastIndexOf(QStringLiteral("DRIVER: menu entries:"))).section(QLatin1Char('\n'), 0, 0)
                     .contains(QStringLiteral(" IEventListPage ")));
    ASSERT_TRUE(run.terminate(20000));
    EXPECT_EQ(run.process.exitCode(), 0);
}

// Without a privilege set nothing is granted: a failed query leaves the operator without pages.
TEST_F(SessionEndToEndTest, NoPrivilegeSetGrantsNothing)
{
    SessionData unanswered;
    unanswered.privileges = Answer::httpStatus(500);
    scriptServer(Answer::ok(true), unanswered);
    SessionClientRun run(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path());
    run.start({QStringLiteral("--drive"), QStringLiteral("open:IEventListPage,stay")});
    ASSERT_TRUE(run.waitFor(QStringLiteral("DRIVER: performing stay"))) << run.errors().toStdString();
    const QString errors = run.errors();
    EXPECT_TRUE(errors.contains(QStringLiteral("Session query getPrivileges failed"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("DRIVER: main menu areas: \n"))
                || errors.contains(QStringLiteral("DRIVER: main menu areas: \r\n")))
        << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("DRIVER: current page: I"))) << errors.toStdString();
    ASSERT_TRUE(run.terminate(20000));
}

// A second start while a session runs brings the session's window back, not the hidden login dialog.
TEST_F(SessionEndToEndTest, SecondStartDuringASessionBringsTheMainWindowBack)
{
    scriptServer();
    const QString tmp = dir.path() + QStringLiteral("/tmp");
    ASSERT_TRUE(QDir().mkpath(tmp));
    SessionClientRun owner(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path(), tmp);
    owner.start({QStringLiteral("--drive"), QStringLiteral("minimize,stay")});
    ASSERT_TRUE(owner.waitFor(QStringLiteral("DRIVER: performing stay"))) << owner.errors().toStdString();

    SessionClientRun second(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path() + QStringLiteral("/second"), tmp);
    second.start({});
    ASSERT_TRUE(second.waitForExit(sessionTimeoutMs));
    EXPECT_TRUE(second.errors().contains(QStringLiteral("other process is alive."))) << second.errors().toStdString();
    ASSERT_TRUE(owner.waitFor(QStringLiteral("DRIVER: main window restored"))) << owner.errors().toStdString();
    EXPECT_FALSE(owner.errors().contains(QStringLiteral("DRIVER: login dialog visible during the session")));
    ASSERT_TRUE(owner.terminate(20000));
}

// The operator's choices outlive the session: the welcome message declined once stays away.
TEST_F(SessionEndToEndTest, DeclinedWelcomeMessageStaysAwayInLaterSessions)
{
    const QString welcome = QStringLiteral("DRIVER: box answered: Accessing the manual");
    scriptServer();
    {
        SessionClientRun first(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path());
        first.start({QStringLiteral("--drive"), QStringLiteral("no-welcome,stay")});
        ASSERT_TRUE(first.waitFor(QStringLiteral("DRIVER: performing stay"))) << first.errors().toStdString();
        EXPECT_TRUE(first.errors().contains(welcome));
        ASSERT_TRUE(first.terminate(20000));
    }
    SessionClientRun second(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path());
    second.start({QStringLiteral("--drive"), QStringLiteral("stay")});
    ASSERT_TRUE(second.waitFor(QStringLiteral("DRIVER: performing stay"))) << second.errors().toStdString();
    EXPECT_FALSE(second.errors().contains(welcome)) << second.errors().toStdString();
    ASSERT_TRUE(second.terminate(20000));
}

// The server that refuses the session's token on an ordinary call has forgotten the session: it ends,
// and the push channel authenticated with that token is closed.
TEST_F(SessionEndToEndTest, RefusedTokenOnASessionCallEndsTheSession)
{
    SessionData refused;
    refused.managerCompany = Answer::httpStatus(401);
    scriptServer(Answer::ok(true), refused);
    SessionClientRun run(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path());
    run.start({QStringLiteral("--drive"), QStringLiteral("stay")});
    ASSERT_TRUE(run.waitFor(QStringLiteral("LIFECYCLE: disconnected entered"))) << run.errors().toStdString();
    EXPECT_TRUE(linesInOrder(run.errors(), {"LIFECYCLE: serverFunctioning entered", "LIFECYCLE: serverFunctioning exited",
                                            "LIFECYCLE: loggedIn exited", "LIFECYCLE: connected exited",
                                            "LIFECYCLE: disconnected entered"}));
    EXPECT_TRUE(server.waitForClientCount(0)) << "the push channel stays open";
    EXPECT_EQ(server.callCount(QStringLiteral("AuthenticationService/logout")), 0);
    ASSERT_TRUE(run.terminate(20000));
}

// A server that closes the push channel on purpose ends the session without reconnecting, and the login
// page says why.
TEST_F(SessionEndToEndTest, ServerClosingThePushChannelEndsTheSession)
{
    scriptServer();
    SessionClientRun run(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path());
    run.start({QStringLiteral("--drive"), QStringLiteral("stay")});
    ASSERT_TRUE(run.waitFor(QStringLiteral("DRIVER: performing stay"))) << run.errors().toStdString();
    ASSERT_TRUE(server.waitForAuthenticate());
    ASSERT_EQ(server.closePushChannels(1000), 1);
    ASSERT_TRUE(run.waitFor(QStringLiteral("DRIVER: login dialog says: The connection with the server was lost.")))
        << run.errors().toStdString();
    EXPECT_TRUE(linesInOrder(run.errors(), {"LIFECYCLE: serverFunctioning exited", "LIFECYCLE: disconnected entered"}));
    EXPECT_FALSE(run.errors().contains(QStringLiteral("Reconnecting to signal server...")));
    ASSERT_TRUE(run.terminate(20000));
}

// The database-control service's connection errors reach the application.
TEST_F(SessionEndToEndTest, DatabaseConnectionErrorsReachTheApplication)
{
    scriptServer();
    SessionClientRun run(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path());
    run.start({QStringLiteral("--drive"), QStringLiteral("stay")});
    ASSERT_TRUE(run.waitFor(QStringLiteral("DRIVER: performing stay"))) << run.errors().toStdString();
    server.pushSignal(QStringLiteral("databaseConnectionError"), QJsonObject{{"message", "The database is gone."}},
                      QString(), QStringLiteral("DatabaseControlService"));
    EXPECT_TRUE(run.waitFor(QStringLiteral("DRIVER: database error: The database is gone.")))
        << run.errors().toStdString();
    ASSERT_TRUE(run.terminate(20000));
}

TEST_F(SessionEndToEndTest, LogoutTellsTheServerAndReturnsToTheLoginPage)
{
    scriptServer();
    SessionClientRun run(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path());
    run.start({QStringLiteral("--drive"), QStringLiteral("logout")});
    ASSERT_TRUE(run.waitFor(QStringLiteral("LIFECYCLE: waitingForLogin entered"), 2)) << run.errors().toStdString();

    ASSERT_TRUE(server.waitForRequest(QStringLiteral("AuthenticationService/logout")));
    EXPECT_EQ(server.callCount(QStringLiteral("AuthenticationService/logout")), 1);
    EXPECT_TRUE(linesInOrder(run.errors(), {"DRIVER: performing logout", "LIFECYCLE: loggedIn exited",
                                            "LIFECYCLE: loggingOut entered", "LIFECYCLE: loggingOut exited",
                                            "LIFECYCLE: waitingForLogin entered"}));
    EXPECT_FALSE(run.errors().contains(QStringLiteral("Logout was not called on the server.")));
    // The command-line login is used once per run.
    EXPECT_EQ(server.callCount(QStringLiteral("AuthenticationService/clientLogin")), 1);
    ASSERT_TRUE(run.terminate(20000));
}

TEST_F(SessionEndToEndTest, CompanyChangeBuildsANewMainWindowWithoutLogout)
{
    scriptServer();
    SessionClientRun run(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path());
    run.start({QStringLiteral("--drive"), QStringLiteral("company")});
    // Each window reports its areas once they are complete.
    ASSERT_TRUE(run.waitFor(areasOfOtherCompanies, 2)) << run.errors().toStdString();

    const QString errors = run.errors();
    EXPECT_TRUE(linesInOrder(errors, {"MainWindow::afterLogin finished.", "DRIVER: performing company",
                                      "LIFECYCLE: loggedIn exited", "LIFECYCLE: waitingForCompanySelection entered",
                                      "LIFECYCLE: loggedIn entered", "MainWindow::afterLogin finished."}));
    EXPECT_EQ(server.callCount(QStringLiteral("AuthenticationService/logout")), 0);
    EXPECT_EQ(server.callCount(QStringLiteral("AuthenticationService/managedCompanyIdSet")), 2);
    ASSERT_TRUE(run.terminate(20000));
}

// The first session's late answer belongs to a session that is gone: it neither fills the new
// session's data nor opens its window early.
TEST_F(SessionEndToEndTest, CompanyChangeWhileTheSessionDataIsOnItsWayOpensOneWindowWithTheNewData)
{
    // The first session's answer comes while the second session waits for its own.
    SessionData data;
    const Answer adminData = data.adminData;
    data.adminData = adminData.withDelay(1500);
    scriptServer(Answer::ok(true), data);
    server.addAnswer(QStringLiteral("AuthenticationService/getAdminData"), adminData.withDelay(4000));

    SessionClientRun run(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path());
    run.start({QStringLiteral("--drive"), QStringLiteral("company-now,stay")});
    ASSERT_TRUE(run.waitFor(QStringLiteral("LIFECYCLE: loggedIn entered"), 2)) << run.errors().toStdString();
    ASSERT_TRUE(server.waitForRequestCount(QStringLiteral("AuthenticationService/getAdminData"), 2, sessionTimeoutMs));
    // The second session's answer takes four seconds; a warning would follow it at once.
    run.waitFor(emailWarning, 1, 6000);

    const QString errors = run.errors();
    EXPECT_TRUE(linesInOrder(errors, {"DRIVER: performing company-now", "LIFECYCLE: loggedIn exited",
                                      "LIFECYCLE: waitingForCompanySelection entered", "LIFECYCLE: loggedIn entered",
                                      "MainWindow::afterLogin finished."}))
        << errors.toStdString();
    EXPECT_FALSE(errors.contains(emailWarning)) << errors.toStdString();
    EXPECT_EQ(server.callCount(QStringLiteral("AuthenticationService/getAdminData")), 2);
    ASSERT_TRUE(run.terminate(20000));
    EXPECT_EQ(run.process.exitCode(), 0);
}

TEST_F(SessionEndToEndTest, TerminationDuringASlowRequestEndsWithinTheBoundedWait)
{
    Answer slow = Answer::ok(true);
    slow.delayMs = 120000;
    scriptServer(slow);
    SessionClientRun run(QStringLiteral(ORVANE_CLIENT_BINARY), dir.path());
    run.start({});
    ASSERT_TRUE(server.waitForRequest(QStringLiteral("AuthenticationService/managedCompanyIdSet"), sessionTimeoutMs));

    QElapsedTimer clock;
    clock.start();
    run.requestTermination();
    const QString closing = QStringLiteral("LIFECYCLE: closing entered");
    ASSERT_TRUE(run.waitForEnd(30000)) << run.errors().toStdString();
    EXPECT_LT(clock.elapsed(), 25000);
    EXPECT_TRUE(run.errors().contains(closing));
    EXPECT_TRUE(run.logText().contains(closing)) << run.logText().right(2000).toStdString();
    // The call is cancelled first: the shutdown does not sit out its own limit.
    EXPECT_FALSE(run.errors().contains(QStringLiteral("Shutdown is still waiting for"))) << run.errors().toStdString();
}

// The real client shows its boxes to nobody: the session ends while the welcome box is open,
// and the box goes with the window instead of taking the program down.
TEST_F(SessionEndToEndTest, TerminationWithTheWelcomeBoxOpenEndsCleanly)
{
    scriptServer();
    SessionClientRun run(QStringLiteral(ORVANE_CLIENT_BINARY), dir.path());
    run.start({});
    ASSERT_TRUE(run.waitFor(QStringLiteral("Message box shown: Accessing the manual"))) << run.errors().toStdString();

    ASSERT_TRUE(run.terminate(20000)) << run.errors().toStdString();
    EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit) << run.errors().toStdString();
    EXPECT_EQ(run.process.exitCode(), 0) << run.errors().toStdString();
    EXPECT_TRUE(linesInOrder(run.errors(), {"Termination requested", "LIFECYCLE: loggedIn exited",
                                            "LIFECYCLE: closing entered"}))
        << run.errors().toStdString();
    EXPECT_TRUE(run.errors().contains(QStringLiteral("Message box closed with its parent: Accessing the manual")));
}

class ReconnectionEndToEndTest : public SessionEndToEndTest
{
protected:
    // A session that stays open until the push channel is dropped under it.
    void startSessionAndDropChannel(SessionClientRun& run, const Answer& adminData)
    {
        scriptServer();
        server.addAnswer(QStringLiteral("AuthenticationService/getAdminData"), adminData);
        run.start({QStringLiteral("--drive"), QStringLiteral("fast-reconnect,stay")});
        ASSERT_TRUE(run.waitFor(QStringLiteral("DRIVER: main menu areas:"))) << run.errors().toStdString();
        ASSERT_TRUE(server.waitForAuthenticate());
        server.dropConnections();
        ASSERT_TRUE(run.waitFor(QStringLiteral("Reconnecting to signal server..."))) << run.errors().toStdString();
    }
};

TEST_F(ReconnectionEndToEndTest, ServerAnsweringAgainResumesTheSession)
{
    SessionClientRun run(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path());
    startSessionAndDropChannel(run, Answer::ok(QJsonObject{{"userName", "admin"}}));
    ASSERT_TRUE(run.waitFor(QStringLiteral("LIFECYCLE: waitingForServer exited"))) << run.errors().toStdString();
    EXPECT_TRUE(linesInOrder(run.errors(), {"LIFECYCLE: waitingForServer entered", "Reconnecting to signal server...",
                                            "LIFECYCLE: waitingForServer exited", "LIFECYCLE: serverFunctioning entered"}));
    EXPECT_FALSE(run.errors().contains(QStringLiteral("LIFECYCLE: disconnected entered")));
    EXPECT_GE(server.callCount(QStringLiteral("AuthenticationService/getAdminData")), 1);
    ASSERT_TRUE(run.terminate(20000));
    EXPECT_EQ(run.process.exitCode(), 0);
}

TEST_F(ReconnectionEndToEndTest, ForgottenTokenEndsTheSession)
{
    SessionClientRun run(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path());
    startSessionAndDropChannel(run, Answer::httpStatus(401));
    ASSERT_TRUE(run.waitFor(QStringLiteral("LIFECYCLE: disconnected entered"))) << run.errors().toStdString();
    EXPECT_TRUE(linesInOrder(run.errors(), {"Reconnecting to signal server...", "Server forgot us.",
                                            "DRIVER: box closed: The server forgot your token. Please login again.",
                                            "LIFECYCLE: waitingForServer exited", "LIFECYCLE: disconnected entered"}));
    ASSERT_TRUE(run.terminate(20000));
}

TEST_F(ReconnectionEndToEndTest, UnreachableServerIsGivenUpAfterTheTimeout)
{
    SessionClientRun run(QStringLiteral(ORVANE_SESSION_DRIVER_BINARY), dir.path());
    startSessionAndDropChannel(run, Answer::httpStatus(503));
    ASSERT_TRUE(run.waitFor(QStringLiteral("LIFECYCLE: disconnected entered"))) << run.errors().toStdString();
    EXPECT_TRUE(linesInOrder(run.errors(), {"Reconnecting to signal server...", "Server still not available.",
                                            "Reconnection timeout.", "DRIVER: box closed: Reconnection has timed out.",
                                            "LIFECYCLE: disconnected entered"}));
    EXPECT_FALSE(run.errors().contains(QStringLiteral("Server forgot us.")));
    ASSERT_TRUE(run.terminate(20000));
}

} // namespace sessione2e
