#include "tests/remote/groupa/GroupAClientFixture.h"

#include "libs/common/APIException.h"
#include "remote/groupa/AuthenticationRequests.h"

#include <QJsonArray>
#include <QPointer>
#include <QTimer>

namespace groupa_client_test {
using orvane::common::CallerContext;
using orvane::common::IAdditionalAPIService;
using orvane::common::IAuthenticationService;
using orvane::remote::RemoteServiceBase;

CallerContext companyContext()
{
    CallerContext context;
    context.companyId_ = 7;
    return context;
}

QString showToken(const orvane::common::LoginResponse& response)
{
    return response.token_;
}

QString showUserToken(const orvane::common::UserLoginResponse& response)
{
    return response.token_;
}

QString showFlag(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

const QJsonObject loginReply{{"token", "T-1"}, {"userName", "admin"}};
const QJsonObject userLoginReply{{"userId", "7"}, {"token", "U-1"}};

QString nullCallbackBody()
{
    orvane::remote::groupa::authentication::listenToPrivilegeChanges row{};
    return compactBody(encode(row).toUtf8());
}

class AuthenticationClientTest : public GroupAClientFixture
{
protected:
    // The server answers the method with an error code.
    void refuse(const QString& key) { server.addAnswer(key, Answer::failure(3, QStringLiteral("Invalid credentials"))); }
};

TEST_F(AuthenticationClientTest, EveryRemoteMethodReachesItsPathAndDeliversItsResult)
{
    orvane::common::ServerConfiguration sameServer = configuration;
    const QList<ClientMethodCase> methods{
        {"healthCheck", [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) { return probed(a.healthCheck(), p); },
         "AuthenticationService/healthCheck", "{}", QJsonValue(), "finished"},
        {"getLoginProviders",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.getLoginProviders(), p, [](const QList<orvane::common::LoginProvider>& list) {
                 return list.isEmpty() ? QString() : list.first().key_;
             });
         },
         "AuthenticationService/getLoginProviders", "{}",
         QJsonArray{QJsonObject{{"key", "azure"}, {"supportsAdmins", true}, {"supportsUsers", false}, {"data", "x"}}},
         "azure"},
        {"login without company",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.login("admin", "pw", {}), p, showToken);
         },
         "AuthenticationService/login", R"({"username":"admin","password":"pw"})", loginReply, "T-1"},
        {"login with company",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.login("admin", "pw", 4), p, showToken);
         },
         "AuthenticationService/login", R"({"username":"admin","password":"pw","companyId":4})", loginReply, "T-1"},
        {"clientLogin without language and provider",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.clientLogin("admin", "pw", {}, {}), p, showToken);
         },
         "AuthenticationService/clientLogin", R"({"username":"admin","password":"pw"})", loginReply, "T-1"},
        {"clientLogin with language and provider",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.clientLogin("admin", "pw", QStringLiteral("English"), QStringLiteral("azure")), p,
                           showToken);
         },
         "AuthenticationService/clientLogin",
         R"({"username":"admin","password":"pw","language":"English","loginProvider":"azure"})", loginReply, "T-1"},
        {"userLogin",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.userLogin("7", "1234", QStringLiteral("azure")), p, showUserToken);
         },
         "AuthenticationService/userLogin", R"({"userID":"7","passOrPin":"1234","loginProvider":"azure"})",
         userLoginReply, "U-1"},
        {"externalLogin",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.externalLogin(companyContext(), QStringLiteral("Deutsch")), p, showToken);
         },
         "AuthenticationService/externalLogin", R"({"context":"","language":"Deutsch"})", loginReply, "T-1"},
        {"managedCompanyIdSet",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.managedCompanyIdSet(companyContext()), p, showFlag);
         },
         "AuthenticationService/managedCompanyIdSet", R"({"context":""})", true, "true"},
        {"getManagedCompaniesForAdmin",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.getManagedCompaniesForAdmin(companyContext()), p,
                           [](const QList<orvane::common::CompanyAndRelatedAdminGroup>& list) {
                               return list.isEmpty() ? QString() : list.first().companyName_;
                           });
         },
         "AuthenticationService/getManagedCompaniesForAdmin", R"({"context":""})",
         QJsonArray{QJsonObject{{"companyId", 1}, {"companyName", "North"}, {"adminGroupId", 2}, {"adminGroupName", "G"}}},
         "North"},
        {"loggedInAsDefaultCompany",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.loggedInAsDefaultCompany(companyContext()), p, showFlag);
         },
         "AuthenticationService/loggedInAsDefaultCompany", R"({"context":""})", false, "false"},
        {"externalUserLogin",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.externalUserLogin(companyContext()), p, showUserToken);
         },
         "AuthenticationService/externalUserLogin", R"({"context":""})", userLoginReply, "U-1"},
        {"cardLogin sends the card format as a number",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.cardLogin(3, "C-77", "0000", {}), p, showUserToken);
         },
         "AuthenticationService/cardLogin", R"({"cardFormat":3,"cardNumber":"C-77","pin":"0000"})", userLoginReply,
         "U-1"},
        {"logout", [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) { return probed(a.logout(companyContext()), p); },
         "AuthenticationService/logout", R"({"context":""})", QJsonValue(), "finished"},
        {"changePassword",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.changePassword("admin", "old", "new"), p);
         },
         "AuthenticationService/changePassword", R"({"username":"admin","oldPass":"old","newPass":"new"})",
         QJsonValue(), "finished"},
        {"resetPassword",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.resetPassword("admin", "a@b.example"), p);
         },
         "AuthenticationService/resetPassword", R"({"username":"admin","email":"a@b.example"})", QJsonValue(),
         "finished"},
        {"changeLostPassword",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.changeLostPassword("u-1", "admin", "pw", "pw"), p);
         },
         "AuthenticationService/changeLostPassword",
         R"({"uuid":"u-1","username":"admin","password":"pw","passwordAgain":"pw"})", QJsonValue(), "finished"},
        {"getAdminData",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.getAdminData(companyContext()), p,
                           [](const orvane::common::AdministratorData& data) { return data.fullName_; });
         },
         "AuthenticationService/getAdminData", R"({"context":""})", QJsonObject{{"fullName", "Ann"}}, "Ann"},
        {"setAdminData with only the phone",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.setAdminData(companyContext(), {}, QStringLiteral("555"), {}), p);
         },
         "AuthenticationService/setAdminData", R"({"context":"","phone":"555"})", QJsonValue(), "finished"},
        {"getPrivileges",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.getPrivileges(companyContext()), p, [](const orvane::common::PrivilegeSet& set) {
                 return showFlag(set.administratorGroup_);
             });
         },
         "AuthenticationService/getPrivileges", R"({"context":""})",
         QJsonObject{{"privileges", QJsonArray()}, {"administratorGroup", true}}, "true"},
        {"listenToPrivilegeChanges with a null callback",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.listenToPrivilegeChanges(companyContext(), nullptr), p);
         },
         "AuthenticationService/listenToPrivilegeChanges", nullCallbackBody(), QJsonValue(), "finished"},
        {"checkAdminEmailDuplication",
         [](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.checkAdminEmailDuplication(companyContext(), "n@x.example"), p);
         },
         "AuthenticationService/checkAdminEmailDuplication", R"({"context":"","newEmailAddress":"n@x.example"})",
         QJsonValue(), "finished"},
        {"testLogin goes out as a client login without credentials",
         [sameServer](IAuthenticationService& a, IAdditionalAPIService&, ResultProbe& p) {
             return probed(a.testLogin(sameServer), p, showToken);
         },
         "AuthenticationService/clientLogin", R"({"username":"","password":"","language":"English","loginProvider":""})",
         loginReply, "T-1"},
    };
    for (const ClientMethodCase& method : methods)
        checkMethod(method);
    EXPECT_EQ(server.requestsFor(QStringLiteral("AuthenticationService/testLogin")).size(), 0);
}

TEST_F(AuthenticationClientTest, MethodsWithoutArgumentsSendTheEmptyBody)
{
    server.addAnswer(QStringLiteral("AuthenticationService/healthCheck"), Answer::ok());
    runToEnd(auth->healthCheck());
    const auto request = server.waitForRequest(QStringLiteral("AuthenticationService/healthCheck"));
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->body, QByteArray("{\n}"));
}

TEST_F(AuthenticationClientTest, LoginsStoreTheTokenAndFailedLoginsKeepTheEarlierOne)
{
    struct Login
    {
        const char* label;
        QString key;
        QJsonObject reply;
        std::function<std::shared_ptr<AsyncTask>(IAuthenticationService&)> call;
        QString token;
    };
    const QList<Login> logins{
        {"login", "AuthenticationService/login", loginReply,
         [](IAuthenticationService& a) { return a.login("admin", "pw", {}); }, "T-1"},
        {"clientLogin", "AuthenticationService/clientLogin", loginReply,
         [](IAuthenticationService& a) { return a.clientLogin("admin", "pw", {}, {}); }, "T-1"},
        {"userLogin", "AuthenticationService/userLogin", userLoginReply,
         [](IAuthenticationService& a) { return a.userLogin("7", "1234", {}); }, "U-1"},
        {"cardLogin", "AuthenticationService/cardLogin", userLoginReply,
         [](IAuthenticationService& a) { return a.cardLogin(1, "C", "0", {}); }, "U-1"},
    };
    for (const Login& login : logins) {
        SCOPED_TRACE(login.label);
        auth->setCurrentToken(QStringLiteral("earlier"));
        refuse(login.key);
        EXPECT_EQ(runToEnd(login.call(*auth)), AsyncTask::Failed);
        EXPECT_EQ(RemoteServiceBase::getCurrentToken(), QStringLiteral("earlier"));

        server.addAnswer(login.key, Answer::ok(login.reply));
        EXPECT_EQ(runToEnd(login.call(*auth)), AsyncTask::Finished);
        EXPECT_EQ(RemoteServiceBase::getCurrentToken(), login.token);
    }
}

TEST_F(AuthenticationClientTest, LoginsOfOtherKindsLeaveTheTokenAlone)
{
    auth->setCurrentToken(QStringLiteral("session"));
    server.addAnswer(QStringLiteral("AuthenticationService/externalLogin"), Answer::ok(loginReply));
    server.addAnswer(QStringLiteral("AuthenticationService/externalUserLogin"), Answer::ok(userLoginReply));
    server.addAnswer(QStringLiteral("AuthenticationService/clientLogin"), Answer::ok(loginReply));
    EXPECT_EQ(runToEnd(auth->externalLogin(companyContext(), {})), AsyncTask::Finished);
    EXPECT_EQ(runToEnd(auth->externalUserLogin(companyContext())), AsyncTask::Finished);
    EXPECT_EQ(runToEnd(auth->testLogin(configuration)), AsyncTask::Finished);
    EXPECT_EQ(RemoteServiceBase::getCurrentToken(), QStringLiteral("session"));
}

TEST_F(AuthenticationClientTest, LogoutClearsTheTokenWhenAnsweredOrCancelledAndKeepsItOnError)
{
    const QString key = QStringLiteral("AuthenticationService/logout");

    auth->setCurrentToken(QStringLiteral("session"));
    server.addAnswer(key, Answer::ok());
    EXPECT_EQ(runToEnd(auth->logout(companyContext())), AsyncTask::Finished);
    EXPECT_EQ(RemoteServiceBase::getCurrentToken(), QString());

    auth->setCurrentToken(QStringLiteral("session"));
    refuse(key);
    EXPECT_EQ(runToEnd(auth->logout(companyContext())), AsyncTask::Failed);
    EXPECT_EQ(RemoteServiceBase::getCurrentToken(), QStringLiteral("session"));

    // Cancelled while the server is still thinking: the session is over all the same.
    server.clearRequests();
    server.addAnswer(key, Answer::ok().withDelay(3000));
    const auto task = auth->logout(companyContext());
    task->runUnmanaged();
    ASSERT_TRUE(server.waitForRequest(key).has_value());
    task->cancel();
    EXPECT_TRUE(log.waitFor(QStringLiteral("Request has been canceled. Request ID:")));
    EXPECT_TRUE(remote_test::waitUntil([] { return RemoteServiceBase::getCurrentToken().isEmpty(); }));
}

TEST_F(AuthenticationClientTest, LocalOperationsKeepTokenAndCompany)
{
    auth->setCurrentToken(QStringLiteral("abc"));
    EXPECT_EQ(RemoteServiceBase::getCurrentToken(), QStringLiteral("abc"));
    auth->clearCurrentToken();
    EXPECT_EQ(RemoteServiceBase::getCurrentToken(), QString());
    auth->setCurrentCompanyId(12);
    EXPECT_EQ(RemoteServiceBase::getCurrentCompanyId(), 12);
    auth->clearCurrentCompanyId();
    EXPECT_EQ(RemoteServiceBase::getCurrentCompanyId(), -1);

    auth->setCurrentToken(QStringLiteral("abc"));
    const auto local = auth->logoutLocally();
    EXPECT_EQ(RemoteServiceBase::getCurrentToken(), QStringLiteral("abc")) << "returned unstarted";
    EXPECT_EQ(runToEnd(local), AsyncTask::Finished);
    EXPECT_EQ(RemoteServiceBase::getCurrentToken(), QString());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(AuthenticationClientTest, UnsupportedOperationsThrowAtOnce)
{
    const QList<std::function<void()>> operations{
        [this] { auth->unsupportedTextQuery(companyContext(), "x"); },
        [this] { auth->unsupportedTextCommand(companyContext(), "x"); },
        [this] { auth->unsupportedDataCommand(companyContext(), nullptr); },
        [this] { auth->unsupportedDataSubmission(nullptr); },
        [this] { auth->unsupportedDataRemoval(nullptr); },
        [this] { auth->unsupportedTextNotice(companyContext(), "x"); },
        [this] { auth->unsupportedRefresh(); },
    };
    for (const auto& operation : operations) {
        try {
            operation();
            ADD_FAILURE() << "no exception";
        } catch (const orvane::common::APIException& e) {
            EXPECT_EQ(e.getCode(), orvane::common::APIException::NotSupported.first);
            EXPECT_EQ(e.getMessage(), orvane::common::APIException::NotSupported.second);
        }
    }
    EXPECT_EQ(taskService->numberOfTasks(), 0);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(AuthenticationClientTest, TestLoginGoesToTheGivenServerWithoutTheSession)
{
    orvane::test::FakeServer other;
    other.start();
    orvane::common::ServerConfiguration otherConfiguration = configuration;
    otherConfiguration.port = other.httpPort();
    other.addAnswer(QStringLiteral("AuthenticationService/clientLogin"), Answer::failure(1, QStringLiteral("Invalid")));
    auth->setCurrentToken(QStringLiteral("session"));

    const auto task = auth->testLogin(otherConfiguration);
    EXPECT_EQ(runToEnd(task), AsyncTask::Failed);

    const auto request = other.waitForRequest(QStringLiteral("AuthenticationService/clientLogin"));
    ASSERT_TRUE(request.has_value());
    EXPECT_FALSE(request->header("Authorization").contains("session"));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(linesWith(QStringLiteral("Starting remote call: AuthenticationService::testLogin - Request ID:")).size(), 1);
    EXPECT_EQ(RemoteServiceBase::getCurrentToken(), QStringLiteral("session"));
    try {
        task->throwStoredException();
        ADD_FAILURE() << "no failure stored";
    } catch (const orvane::common::APIException& e) {
        EXPECT_EQ(e.getCode(), 1);
    }
    other.stop();
}

TEST_F(AuthenticationClientTest, SecretsOfLoginsNeverReachTheLog)
{
    server.addAnswer(QStringLiteral("AuthenticationService/login"), Answer::ok(loginReply));
    server.addAnswer(QStringLiteral("AuthenticationService/resetPassword"), Answer::ok());
    runToEnd(auth->login("admin", "s3cret-pw", {}));
    runToEnd(auth->resetPassword("admin", "reset@x.example"));
    const QString all = log.messages().join(QLatin1Char('\n'));
    EXPECT_FALSE(all.contains(QLatin1String("s3cret-pw")));
    EXPECT_FALSE(all.contains(QLatin1String("T-1")));
    EXPECT_TRUE(all.contains(QLatin1String("reset@x.example")));
}

TEST_F(AuthenticationClientTest, RenewsThePushTokenOncePerHourlyTick)
{
    const QList<QTimer*> timers = auth->findChildren<QTimer*>();
    ASSERT_EQ(timers.size(), 1);
    QTimer* renewal = timers.first();
    EXPECT_EQ(renewal->interval(), 3600000);
    EXPECT_TRUE(renewal->isActive());
    EXPECT_FALSE(renewal->isSingleShot());
    EXPECT_TRUE(additional->findChildren<QTimer*>().isEmpty());

    RemoteServiceBase::setCurrentToken(QStringLiteral("push-token"));
    openPushChannel();
    const int before = server.authenticateFrames().size();

    QMetaObject::invokeMethod(renewal, "timeout");
    ASSERT_TRUE(server.waitForAuthenticateCount(before + 1));
    QMetaObject::invokeMethod(renewal, "timeout");
    ASSERT_TRUE(server.waitForAuthenticateCount(before + 2));
    EXPECT_TRUE(orvane::test::staysFalse([&] { return server.authenticateFrames().size() > before + 2; }));
    const QList<QJsonObject> frames = server.authenticateFrames();
    EXPECT_EQ(frames.size(), before + 2);
    EXPECT_EQ(frames.last().value(QStringLiteral("token")).toString(), QStringLiteral("push-token"));

    // The timer dies with the client.
    QPointer<QTimer> watched(renewal);
    auth.reset();
    EXPECT_TRUE(watched.isNull());
}

} // namespace groupa_client_test
