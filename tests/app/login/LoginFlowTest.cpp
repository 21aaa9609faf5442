// Logins through the dialog against the fake server over real HTTP: password login with one
// and several companies, refused and rejected logins, the automatic login, the server form, the
// external provider flow against a local identity provider, and what reaches the log.

#include "libs/common/AppConfig.h"
#include "libs/common/ServerControlService.h"
#include "libs/core/session/ClientHookRegistry.h"
#include "libs/core/session/ClientPluginLoader.h"
#include "libs/injector/Bindings.h"
#include "libs/injector/Injector.h"
#include "libs/injector/ServiceProxy.h"
#include "libs/injector/SingletonScope.h"
#include "libs/injector/resolveService.h"
#include "libs/remote/RemoteServiceBase.h"
#include "libs/remote/SignalClient.h"
#include "libs/tasks/AsyncTaskService.h"
#include "remote/groupa/RemoteAuthenticationService.h"
#include "tests/app/login/LoginDialogFixture.h"
#include "tests/support/FakeServer.h"
#include "tests/support/LogCapture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

using orvane::client::AbstractLoginDialog;
using orvane::common::DatabaseHelper;
using orvane::remote::RemoteServiceBase;
using orvane::test::FakeServer;
using Answer = orvane::test::FakeServerScenario::Answer;

namespace h6loginflow {

bool waitForLoginCondition(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

QJsonObject loginCompany(int id, const QString& name)
{
    return {{"companyId", id}, {"companyName", name}, {"adminGroupId", id * 10}, {"adminGroupName", "Admins"}};
}

QJsonObject loginReplyFor(const QJsonArray& companies, const QString& token = QStringLiteral("T-session-1"),
                       const QString& version = orvane::common::AppConfig::VersionNumber, bool mustChange = false)
{
    return {{"userName", "admin"}, {"token", token}, {"version", version}, {"mustChangePassword", mustChange},
            {"loadedPlugins", QJsonArray()}, {"availableCompaniesAndGroups", companies}};
}

// A minimal OpenID Connect provider on 127.0.0.1: the discovery document and the token endpoint.
class LoginIdentityProvider : public QTcpServer
{
public:
    LoginIdentityProvider()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() { answer(socket); });
        });
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

    QJsonObject discovery;
    QList<QByteArray> tokenRequests;

private:
    void answer(QTcpSocket* socket)
    {
        QByteArray& buffer = pending[socket];
        buffer += socket->readAll();
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QByteArray head = buffer.left(headerEnd);
        int length = 0;
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toInt();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        const QByteArray body = buffer.mid(headerEnd + 4, length);
        QByteArray reply;
        if (head.startsWith("GET /.well-known/openid-configuration")) {
            reply = QJsonDocument(discovery).toJson(QJsonDocument::Compact);
        } else if (head.startsWith("POST /token")) {
            tokenRequests.append(body);
            reply = R"({"access_token":"AT-provider-1","token_type":"Bearer","expires_in":3600})";
        }
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(reply.size()) + "\r\n\r\n" + reply);
        socket->disconnectFromHost();
        pending.remove(socket);
    }

    QHash<QTcpSocket*, QByteArray> pending;
};

} // namespace h6loginflow

// Takes the addresses the dialog opens in the browser.
class H6CapturedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls.append(url); }
};

using namespace h6loginflow;

class LoginFlowTest : public orvane::test::LoginDialogFixture
{
protected:
    void SetUp() override
    {
        LoginDialogFixture::SetUp();
        server.start();
        configuration.securityLevel = 0;
        configuration.address = QStringLiteral("127.0.0.1");
        configuration.port = server.httpPort();
        configuration.signalingPort = server.wsPort();
        RemoteServiceBase::setConfig(configuration);
        RemoteServiceBase::setCurrentToken(QString());
        RemoteServiceBase::setCurrentCompanyId(-1);
        RemoteServiceBase::initRemoteProxy();
    }

    void TearDown() override
    {
        std::shared_ptr<sqnd::common::AsyncTaskService> tasks = taskService;
        dialog.reset();
        if (tasks)
            tasks->shutdown(2000);
        LoginDialogFixture::TearDown();
        RemoteServiceBase::setCurrentToken(QString());
        RemoteServiceBase::setCurrentCompanyId(-1);
        server.stop();
    }

    static InjectorFactory remoteInjector()
    {
        return []() {
            sauce::Bindings bindings;
            bindings.bind<sqnd::common::AsyncTaskService>().in<sauce::SingletonScope>().to<sqnd::common::AsyncTaskService()>();
            bindings.bind<orvane::common::ServerControlService>().in<sauce::SingletonScope>().to<orvane::common::ServerControlService()>();
            bindings.bind<orvane::remote::SignalClient>().in<sauce::SingletonScope>().to<orvane::remote::SignalClient()>();
            bindings.bind<orvane::common::IAuthenticationService>()
                .named<orvane::common::svctag::ServiceProxy>()
                .in<sauce::SingletonScope>()
                .to<orvane::remote::RemoteAuthenticationService(sqnd::common::AsyncTaskService,
                                                                orvane::common::ServerControlService,
                                                                orvane::remote::SignalClient)>();
            bindings.bind<orvane::client::core::ClientPluginLoader>()
                .in<sauce::SingletonScope>()
                .to<orvane::client::core::ClientPluginLoader()>();
            bindings.bind<orvane::client::core::IClientHookRegistry>()
                .in<sauce::SingletonScope>()
                .to<orvane::client::core::ClientHookRegistry()>();
            return std::make_shared<sauce::Injector>(bindings);
        };
    }

    orvane::test::ExposedLoginDialog& makeRemoteDialog()
    {
        auto& login = makeDialog(remoteInjector());
        taskService = orvane::client::resolveService<sqnd::common::AsyncTaskService>();
        // The lifecycle answers an accepted login with the company choice.
        QObject::connect(&login, &AbstractLoginDialog::loggedIn, &login, [&login]() { login.switchToCompanySelector(); });
        QObject::connect(&login, &AbstractLoginDialog::loggedIn, &login, [this]() { ++loggedIn; });
        QObject::connect(&login, &AbstractLoginDialog::companySelected, &login, [this]() { ++companySelected; });
        return login;
    }

    void typeAndLogIn(const QString& user, const QString& password)
    {
        child<QLineEdit>("tfUserName")->setText(user);
        child<QLineEdit>("tfPassword")->setText(password);
        child<QPushButton>("btnLogIn")->click();
    }

    bool waitForLoginEnd()
    {
        return waitForLoginCondition([this]() { return server.callCount(QStringLiteral("AuthenticationService/clientLogin")) > 0
                                           && !dialog->getLastLoginResult().second.has_value() == false; });
    }

    FakeServer server;
    orvane::common::ServerConfiguration configuration;
    std::shared_ptr<sqnd::common::AsyncTaskService> taskService;
    int loggedIn = 0;
    int companySelected = 0;
};

TEST_F(LoginFlowTest, OneCompanyIsTakenWithoutAsking)
{
    server.addAnswer(QStringLiteral("AuthenticationService/clientLogin"), Answer::ok(loginReplyFor({loginCompany(4, "Acme")})));
    server.addAnswer(QStringLiteral("AuthenticationService/getManagedCompaniesForAdmin"), Answer::ok(QJsonArray{loginCompany(4, "Acme")}));
    server.addAnswer(QStringLiteral("AuthenticationService/managedCompanyIdSet"), Answer::ok(true));
    auto& login = makeRemoteDialog();
    typeAndLogIn(QStringLiteral("admin"), QStringLiteral("pw"));
    ASSERT_TRUE(waitForLoginCondition([this]() { return companySelected == 1; }));

    const auto sent = server.requestsFor(QStringLiteral("AuthenticationService/clientLogin"));
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject body = sent.first().json();
    EXPECT_EQ(body.value("username").toString(), QStringLiteral("admin"));
    EXPECT_EQ(body.value("password").toString(), QStringLiteral("pw"));
    EXPECT_EQ(body.value("language").toString(), QStringLiteral("English"));
    EXPECT_FALSE(body.contains("loginProvider"));
    EXPECT_EQ(loggedIn, 1);
    EXPECT_EQ(login.getLoginName(), QStringLiteral("admin"));
    EXPECT_TRUE(login.getLoginPassword().isEmpty());
    EXPECT_EQ(login.getSelectedCompany().companyId_, 4);
    EXPECT_EQ(RemoteServiceBase::getCurrentCompanyId(), 4);
    EXPECT_EQ(RemoteServiceBase::getCurrentToken(), QStringLiteral("T-session-1"));
    EXPECT_EQ(QSettings().value(QStringLiteral("lastLoggedInAdmin")).toString(), QStringLiteral("admin"));
    EXPECT_EQ(child<QStackedWidget>("stackedWidget_3")->currentIndex(), 0);
    const auto chosen = server.requestsFor(QStringLiteral("AuthenticationService/managedCompanyIdSet"));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first().header("X-Company-Id"), QByteArray("4"));
}

TEST_F(LoginFlowTest, SeveralCompaniesAreOfferedAndTheChosenOneIsSent)
{
    QSettings().setValue(QStringLiteral("DEFAULT_COMPANY"), 12);
    const QJsonArray companies{loginCompany(11, "North"), loginCompany(12, "South"), loginCompany(13, "East")};
    server.addAnswer(QStringLiteral("AuthenticationService/clientLogin"), Answer::ok(loginReplyFor(companies)));
    server.addAnswer(QStringLiteral("AuthenticationService/getManagedCompaniesForAdmin"), Answer::ok(companies));
    server.addAnswer(QStringLiteral("AuthenticationService/managedCompanyIdSet"), Answer::ok(true));
    auto& login = makeRemoteDialog();
    typeAndLogIn(QStringLiteral("admin"), QStringLiteral("pw"));
    auto* box = child<QComboBox>("companyComboBox");
    ASSERT_TRUE(waitForLoginCondition([box]() { return box->count() == 3; }));
    EXPECT_EQ(child<QStackedWidget>("stackedWidget_3")->currentIndex(), 1);
    EXPECT_EQ(box->currentText(), QStringLiteral("South"));
    EXPECT_EQ(companySelected, 0);

    box->setCurrentIndex(2);
    child<QPushButton>("selectCompanyButton")->click();
    ASSERT_TRUE(waitForLoginCondition([this]() { return companySelected == 1; }));
    const auto chosen = server.requestsFor(QStringLiteral("AuthenticationService/managedCompanyIdSet"));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first().header("X-Company-Id"), QByteArray("13"));
    EXPECT_EQ(login.getSelectedCompany().companyName_, QStringLiteral("East"));
    EXPECT_EQ(QSettings().value(QStringLiteral("DEFAULT_COMPANY")).toInt(), 13);
}

TEST_F(LoginFlowTest, RejectedLoginsKeepNoSession)
{
    struct Row
    {
        const char* name;
        Answer answer;
        QString errorText;
        int code;
    };
    const Row rows[] = {
        {"wrong password", Answer::failure(1, QStringLiteral("Invalid username or password.")),
         QStringLiteral("Invalid username or password."), 1},
        {"other version", Answer::ok(loginReplyFor({loginCompany(4, "Acme")}, QStringLiteral("T-x"), QStringLiteral("9.9.9"))),
         QStringLiteral("This client is incompatible with the server (v9.9.9)."), -3},
        {"no companies", Answer::ok(loginReplyFor({}, QStringLiteral("T-y"))),
         QStringLiteral("There are no available companies for this operator."), -7},
        {"no token", Answer::ok(loginReplyFor({loginCompany(4, "Acme")}, QString())), QStringLiteral("No authentication token received."),
         -6},
    };
    for (const Row& row : rows) {
        server.clearRequests();
        server.addAnswer(QStringLiteral("AuthenticationService/clientLogin"), row.answer);
        auto& login = makeRemoteDialog();
        typeAndLogIn(QStringLiteral("admin"), QStringLiteral("pw"));
        ASSERT_TRUE(waitForLoginCondition([&login]() { return !login.getLastLoginResult().first; })) << row.name;
        EXPECT_EQ(child<QLabel>("errorLabel")->text(), row.errorText) << row.name;
        EXPECT_EQ(login.getLastLoginResult().second->first, row.code) << row.name;
        EXPECT_EQ(loggedIn, 0) << row.name;
        EXPECT_TRUE(login.getLoginName().isEmpty()) << row.name;
        EXPECT_TRUE(login.getLoginPassword().isEmpty()) << row.name;
        EXPECT_TRUE(login.getLoginResponse().token_.isEmpty()) << row.name;
        EXPECT_TRUE(RemoteServiceBase::getCurrentToken().isEmpty()) << row.name;
        EXPECT_EQ(child<QLineEdit>("tfUserName")->text(), QStringLiteral("admin")) << row.name;
        EXPECT_EQ(child<QStackedWidget>("stackedWidget_3")->currentIndex(), 0) << row.name;
        dialog.reset();
    }
}

TEST_F(LoginFlowTest, ForcedPasswordChangeKeepsThePasswordForTheSession)
{
    server.addAnswer(QStringLiteral("AuthenticationService/clientLogin"),
                     Answer::ok(loginReplyFor({loginCompany(4, "Acme")}, QStringLiteral("T-1"), orvane::common::AppConfig::VersionNumber, true)));
    server.addAnswer(QStringLiteral("AuthenticationService/getManagedCompaniesForAdmin"), Answer::ok(QJsonArray{loginCompany(4, "Acme")}));
    server.addAnswer(QStringLiteral("AuthenticationService/managedCompanyIdSet"), Answer::ok(true));
    auto& login = makeRemoteDialog();
    typeAndLogIn(QStringLiteral("admin"), QStringLiteral("old-pw"));
    ASSERT_TRUE(waitForLoginCondition([this]() { return loggedIn == 1; }));
    EXPECT_EQ(login.getLoginPassword(), QStringLiteral("old-pw"));
    login.forgetLoginPassword();
    EXPECT_TRUE(login.getLoginPassword().isEmpty());
}

TEST_F(LoginFlowTest, CommandLineValuesLogInAndNeverReachTheLog)
{
    persist(serverEntry(QStringLiteral("Fake"), QStringLiteral("127.0.0.1"), server.httpPort(), server.wsPort()));
    server.addAnswer(QStringLiteral("AuthenticationService/clientLogin"),
                     Answer::ok(loginReplyFor({loginCompany(4, "Acme")}, QStringLiteral("T-secret-token"))));
    server.addAnswer(QStringLiteral("AuthenticationService/getManagedCompaniesForAdmin"), Answer::ok(QJsonArray{loginCompany(4, "Acme")}));
    server.addAnswer(QStringLiteral("AuthenticationService/managedCompanyIdSet"), Answer::ok(true));
    orvane::test::LogCapture log;
    auto& login = makeRemoteDialog();
    EXPECT_TRUE(login.handleAutoLogin(QStringLiteral("admin"), QStringLiteral("pw-secret-9"), QStringLiteral("Fake")));
    ASSERT_TRUE(waitForLoginCondition([this]() { return companySelected == 1; }));
    const QJsonObject body = server.requestsFor(QStringLiteral("AuthenticationService/clientLogin")).first().json();
    EXPECT_EQ(body.value("password").toString(), QStringLiteral("pw-secret-9"));
    EXPECT_TRUE(log.contains(QStringLiteral("Auto login")));
    for (const QString& message : log.messages()) {
        EXPECT_FALSE(message.contains(QStringLiteral("pw-secret-9"))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("T-secret-token"))) << message.toStdString();
    }
}

TEST_F(LoginFlowTest, ServerFormTestsStoresAndEditsAnEntry)
{
    server.addAnswer(QStringLiteral("AuthenticationService/clientLogin"),
                     Answer::failure(1, QStringLiteral("Invalid username or password.")));
    auto& login = makeRemoteDialog();
    login.switchToServerSelector();
    int selected = 0;
    QObject::connect(&login, &AbstractLoginDialog::serverSelected, &login, [&selected]() { ++selected; });
    child<QLineEdit>("serverNameEdit")->setText(QStringLiteral("Fake"));
    child<QComboBox>("connectionTypeComboBox")->setCurrentIndex(0);
    child<QLineEdit>("serverUrlEdit")->setText(QStringLiteral("127.0.0.1"));
    child<QLineEdit>("serverPortEdit")->setText(QString::number(server.httpPort()));
    child<QLineEdit>("serverSignalingPortEdit")->setText(QString::number(server.wsPort()));
    child<QPushButton>("connectToServerButton")->click();
    ASSERT_TRUE(waitForLoginCondition([&selected]() { return selected == 1; }));
    EXPECT_FALSE(child<QLabel>("connectionOkLabel")->isHidden());
    // The check logged in without credentials; that refusal proves the server answers.
    const QJsonObject check = server.requestsFor(QStringLiteral("AuthenticationService/clientLogin")).first().json();
    EXPECT_TRUE(check.value("username").toString().isEmpty());
    QList<orvane::common::DatabaseNode> stored = DatabaseHelper::getRecentDatabaseConnections();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().name, QStringLiteral("Fake"));
    EXPECT_EQ(stored.first().port, server.httpPort());
    EXPECT_EQ(stored.first().signalingPort, server.wsPort());
    EXPECT_EQ(stored.first().securityLevel, 0);

    // Editing the entry under the same name replaces it.
    child<QLineEdit>("serverPortEdit")->setText(QString::number(server.httpPort()));
    child<QLineEdit>("serverUrlEdit")->setText(QStringLiteral("localhost"));
    child<QPushButton>("connectToServerButton")->click();
    ASSERT_TRUE(waitForLoginCondition([&selected]() { return selected == 2; }));
    stored = DatabaseHelper::getRecentDatabaseConnections();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().address, QStringLiteral("localhost"));

    // A push channel that does not answer stores nothing.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 deadPort = closed.serverPort();
    closed.close();
    child<QLineEdit>("serverNameEdit")->setText(QStringLiteral("Dead"));
    child<QLineEdit>("serverSignalingPortEdit")->setText(QString::number(deadPort));
    child<QPushButton>("connectToServerButton")->click();
    auto* result = child<QLabel>("connectionTestResult");
    ASSERT_TRUE(waitForLoginCondition([result]() { return !result->isHidden(); }));
    EXPECT_EQ(result->text(), QStringLiteral("Signal socket is unreachable."));
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(DatabaseHelper::getRecentDatabaseConnections().size(), 1);
}

TEST_F(LoginFlowTest, SlowServerTimesOutAndIsNotStored)
{
    server.addAnswer(QStringLiteral("AuthenticationService/clientLogin"),
                     Answer::failure(1, QStringLiteral("Invalid username or password.")).withDelay(4500));
    auto& login = makeRemoteDialog();
    login.switchToServerSelector();
    int selected = 0;
    QObject::connect(&login, &AbstractLoginDialog::serverSelected, &login, [&selected]() { ++selected; });
    child<QLineEdit>("serverNameEdit")->setText(QStringLiteral("Slow"));
    child<QComboBox>("connectionTypeComboBox")->setCurrentIndex(0);
    child<QLineEdit>("serverUrlEdit")->setText(QStringLiteral("127.0.0.1"));
    child<QLineEdit>("serverPortEdit")->setText(QString::number(server.httpPort()));
    child<QLineEdit>("serverSignalingPortEdit")->setText(QString::number(server.wsPort()));
    child<QPushButton>("connectToServerButton")->click();
    auto* result = child<QLabel>("connectionTestResult");
    ASSERT_TRUE(waitForLoginCondition([result]() { return !result->isHidden(); }, 4000));
    EXPECT_EQ(result->text(), QStringLiteral("Request timed out"));
    // The late answer changes nothing.
    ASSERT_TRUE(server.waitForRequestCount(QStringLiteral("AuthenticationService/clientLogin"), 1));
    waitForLoginCondition([]() { return false; }, 2000);
    EXPECT_EQ(selected, 0);
    EXPECT_TRUE(DatabaseHelper::getRecentDatabaseConnections().isEmpty());
    EXPECT_EQ(result->text(), QStringLiteral("Request timed out"));
}

class ExternalLoginTest : public LoginFlowTest
{
protected:
    void SetUp() override
    {
        LoginFlowTest::SetUp();
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        LoginFlowTest::TearDown();
    }

    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    void offerProvider(const QString& discoveryUrl, quint16 redirectPort)
    {
        const QJsonObject description{{"label", "Company SSO"}, {"url", discoveryUrl}, {"port", redirectPort},
                                      {"desktop", "orvane-desktop"}};
        server.addAnswer(QStringLiteral("AuthenticationService/getLoginProviders"),
                         Answer::ok(QJsonArray{QJsonObject{{"key", "OpenIDConnect"},
                                                           {"supportsAdmins", true},
                                                           {"data", QString::fromUtf8(QJsonDocument(description).toJson(QJsonDocument::Compact))}}}));
    }

    H6CapturedUrls browser;
    LoginIdentityProvider provider;
};

TEST_F(ExternalLoginTest, ProviderFlowUsesProofKeyAndLogsInWithTheAccessToken)
{
    const quint16 redirectPort = freePort();
    provider.discovery = {{"authorization_endpoint", provider.base() + "/authorize"},
                          {"token_endpoint", provider.base() + "/token"}};
    offerProvider(provider.base() + "/.well-known/openid-configuration", redirectPort);
    server.addAnswer(QStringLiteral("AuthenticationService/externalLogin"), Answer::ok(loginReplyFor({loginCompany(4, "Acme")})));
    server.addAnswer(QStringLiteral("AuthenticationService/getManagedCompaniesForAdmin"), Answer::ok(QJsonArray{loginCompany(4, "Acme")}));
    server.addAnswer(QStringLiteral("AuthenticationService/managedCompanyIdSet"), Answer::ok(true));
    auto& login = makeRemoteDialog();
    login.switchToLoginScreen();
    auto* button = child<QPushButton>("btnOidcLogin");
    ASSERT_TRUE(waitForLoginCondition([this]() { return !child<QWidget>("horizontalFrame")->isHidden(); }));
    EXPECT_EQ(button->text(), QStringLiteral("Company SSO"));
    EXPECT_TRUE(child<QLineEdit>("tfPassword")->isHidden());
    button->click();
    ASSERT_TRUE(waitForLoginCondition([this]() { return !browser.urls.isEmpty(); }));

    const QUrl authorization = browser.urls.first();
    EXPECT_EQ(authorization.toString(QUrl::RemoveQuery), provider.base() + "/authorize");
    const QUrlQuery query(authorization);
    EXPECT_EQ(query.queryItemValue("response_type"), QStringLiteral("code"));
    EXPECT_EQ(query.queryItemValue("client_id"), QStringLiteral("orvane-desktop"));
    EXPECT_EQ(query.queryItemValue("code_challenge_method"), QStringLiteral("S256"));
    const QString challenge = query.queryItemValue("code_challenge");
    EXPECT_FALSE(challenge.isEmpty());
    const QUrl redirect(query.queryItemValue("redirect_uri", QUrl::FullyDecoded));
    EXPECT_EQ(redirect.host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(redirect.port(), redirectPort);

    // The browser comes back to the listener with the code.
    QUrl back = redirect;
    back.setQuery(QStringLiteral("code=C-1&state=") + query.queryItemValue("state"));
    QNetworkAccessManager browserSide;
    QNetworkReply* answer = browserSide.get(QNetworkRequest(back));
    ASSERT_TRUE(waitForLoginCondition([this]() { return companySelected == 1; }, 10000));
    answer->deleteLater();

    ASSERT_EQ(provider.tokenRequests.size(), 1);
    const QUrlQuery tokenRequest(QString::fromUtf8(provider.tokenRequests.first()));
    const QByteArray verifier = tokenRequest.queryItemValue("code_verifier").toLatin1();
    EXPECT_EQ(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                  .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals),
              challenge.toLatin1());
    const auto external = server.requestsFor(QStringLiteral("AuthenticationService/externalLogin"));
    ASSERT_EQ(external.size(), 1);
    EXPECT_EQ(external.first().header("Authorization"), QByteArray("Bearer AT-provider-1"));
    EXPECT_EQ(external.first().json().value("language").toString(), QStringLiteral("English"));
    EXPECT_EQ(loggedIn, 1);
    // The session continues with the server's own token.
    EXPECT_EQ(RemoteServiceBase::getCurrentToken(), QStringLiteral("T-session-1"));
}

TEST_F(ExternalLoginTest, AbandonedBrowserLoginFreesTheListenerInTime)
{
    AbstractLoginDialog::setExternalLoginTimeLimit(300);
    const quint16 redirectPort = freePort();
    provider.discovery = {{"authorization_endpoint", provider.base() + "/authorize"},
                          {"token_endpoint", provider.base() + "/token"}};
    offerProvider(provider.base() + "/.well-known/openid-configuration", redirectPort);
    orvane::test::LogCapture log;
    auto& login = makeRemoteDialog();
    login.switchToLoginScreen();
    ASSERT_TRUE(waitForLoginCondition([this]() { return !child<QWidget>("horizontalFrame")->isHidden(); }));
    child<QPushButton>("btnOidcLogin")->click();
    ASSERT_TRUE(waitForLoginCondition([this]() { return !browser.urls.isEmpty(); }));
    // The listener holds its port on this computer's loopback until the limit.
    QTcpServer same;
    EXPECT_FALSE(same.listen(QHostAddress::LocalHost, redirectPort));
    EXPECT_TRUE(log.waitFor(QStringLiteral("The external login was not completed in time"), 3000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(same.listen(QHostAddress::LocalHost, redirectPort));
    AbstractLoginDialog::setExternalLoginTimeLimit(0);
}

TEST_F(ExternalLoginTest, UnusableProviderAddressesCannotConnect)
{
    struct Row
    {
        const char* name;
        QJsonObject discovery;
        bool localDiscovery;
    };
    const Row rows[] = {
        {"no endpoints", QJsonObject(), true},
        {"token endpoint missing", QJsonObject{{"authorization_endpoint", "https://idp.example/authorize"}}, true},
        {"plain http elsewhere",
         QJsonObject{{"authorization_endpoint", "http://idp.example/authorize"}, {"token_endpoint", "http://idp.example/token"}},
         true},
        {"discovery over plain http elsewhere", QJsonObject(), false},
    };
    for (const Row& row : rows) {
        provider.discovery = row.discovery;
        offerProvider(row.localDiscovery ? provider.base() + "/.well-known/openid-configuration"
                                         : QStringLiteral("http://idp.example/.well-known/openid-configuration"),
                      freePort());
        auto& login = makeRemoteDialog();
        login.switchToLoginScreen();
        ASSERT_TRUE(waitForLoginCondition([this]() { return !child<QWidget>("horizontalFrame")->isHidden(); })) << row.name;
        child<QPushButton>("btnOidcLogin")->click();
        auto* error = child<QLabel>("errorLabel");
        ASSERT_TRUE(waitForLoginCondition([error]() { return !error->text().isEmpty(); })) << row.name;
        EXPECT_EQ(error->text(), QStringLiteral("Cannot connect to auth server.")) << row.name;
        EXPECT_EQ(login.getLastLoginResult().second->first, -2) << row.name;
        EXPECT_TRUE(browser.urls.isEmpty()) << row.name;
        dialog.reset();
    }
}

#include "LoginFlowTest.moc"
