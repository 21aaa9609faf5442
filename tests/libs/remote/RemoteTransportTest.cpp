#include "tests/libs/remote/RemoteTestFixture.h"
#include "tests/support/LogCapture.h"

#include "libs/common/AccessDeniedException.h"
#include "libs/common/RemoteException.h"
#include "libs/common/RequestCanceledException.h"
#include "libs/remote/ServiceConfigLock.h"
#include "libs/tasks/AsyncTask.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <future>
#include <vector>

using namespace orvane;
using orvane::test::FakeServerScenario;
using remote_test::RemoteFixture;
using remote_test::waitUntil;

TEST_F(RemoteFixture, UrlFollowsTheServiceAndMethodForm)
{
    EXPECT_EQ(proxy->makeUrl(QStringLiteral("AttendanceAPIService"), QStringLiteral("getShifts_1")),
              QStringLiteral("http://127.0.0.1:%1/api/AttendanceAPIService/getShifts_1").arg(server.httpPort()));

    common::ServerConfiguration secure = configuration;
    secure.securityLevel = 2;
    secure.address = QStringLiteral("server.example");
    secure.port = 8443;
    remote::ServiceConfigLock lock(secure);
    EXPECT_EQ(proxy->makeUrl(QStringLiteral("AuthenticationService"), QStringLiteral("clientLogin")),
              QStringLiteral("https://server.example:8443/api/AuthenticationService/clientLogin"));
}

TEST_F(RemoteFixture, UrlRefusesNamesThatAreNoIdentifiers)
{
    EXPECT_THROW(proxy->makeUrl(QStringLiteral("Test/../Service"), QStringLiteral("call")), std::invalid_argument);
    EXPECT_THROW(proxy->makeUrl(QStringLiteral("TestService"), QStringLiteral("call?x=1")), std::invalid_argument);
    remote::RemoteServiceBase::setConfig({});
    EXPECT_THROW(proxy->makeUrl(QStringLiteral("TestService"), QStringLiteral("call")), common::RemoteException);
}

// The session travels in headers only once there is one: no token before login, no company
// while none is chosen; the request identifier always.
TEST_F(RemoteFixture, HeadersCarryTheSessionOnlyWhenThereIsOne)
{
    struct Case
    {
        QString token;
        int companyId;
        QByteArray authorization;
        QByteArray company;
    };
    const QList<Case> cases = {
        {QString(), -1, QByteArray(), QByteArray()},
        {QStringLiteral("session-token"), -1, QByteArrayLiteral("Bearer session-token"), QByteArray()},
        {QStringLiteral("session-token"), 7, QByteArrayLiteral("Bearer session-token"), QByteArrayLiteral("7")},
    };
    server.addAnswer(QStringLiteral("TestService/echo"), FakeServerScenario::Answer::ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.companyId);
        server.clearRequests();
        remote::RemoteServiceBase::setCurrentToken(c.token);
        remote::RemoteServiceBase::setCurrentCompanyId(c.companyId);
        const QUuid id = QUuid::createUuid();

        proxy->sendHttpRequest(url(QStringLiteral("echo")), QByteArrayLiteral("{\n}"), id, true);

        const auto request = server.waitForRequest(QStringLiteral("TestService/echo"));
        ASSERT_TRUE(request);
        EXPECT_EQ(request->method, QByteArrayLiteral("POST"));
        EXPECT_EQ(request->header("Content-Type"), QByteArrayLiteral("application/json"));
        EXPECT_EQ(request->hasHeader("Authorization"), !c.authorization.isEmpty());
        EXPECT_EQ(request->header("Authorization"), c.authorization);
        EXPECT_EQ(request->hasHeader("X-Company-Id"), !c.company.isEmpty());
        EXPECT_EQ(request->header("X-Company-Id"), c.company);
        EXPECT_EQ(request->header("X-Request-Id"), id.toString(QUuid::WithoutBraces).toLatin1());
        EXPECT_EQ(request->body, QByteArrayLiteral("{\n}"));
    }
}

TEST_F(RemoteFixture, ALockedServerGetsNoneOfTheSessionsCredentials)
{
    test::FakeServer other;
    other.start();
    other.addAnswer(QStringLiteral("AuthenticationService/clientLogin"), FakeServerScenario::Answer::ok());
    remote::RemoteServiceBase::setCurrentToken(QStringLiteral("session-token"));
    remote::RemoteServiceBase::setCurrentCompanyId(3);
    common::ServerConfiguration tested = configuration;
    tested.port = other.httpPort();
    {
        remote::ServiceConfigLock lock(tested);
        const QUrl target(proxy->makeUrl(QStringLiteral("AuthenticationService"), QStringLiteral("clientLogin")));
        proxy->sendHttpRequest(target, QByteArrayLiteral("{}"), QUuid::createUuid(), true);
    }
    const auto request = other.waitForRequest(QStringLiteral("AuthenticationService/clientLogin"));
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->hasHeader("Authorization"));
    EXPECT_FALSE(request->hasHeader("X-Company-Id"));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(RemoteFixture, StatusesBecomeTheirExceptions)
{
    server.addAnswer(QStringLiteral("TestService/ok"), FakeServerScenario::Answer::raw(QByteArrayLiteral("{\"code\":0}")));
    server.addAnswer(QStringLiteral("TestService/denied"), FakeServerScenario::Answer::httpStatus(401));
    server.addAnswer(QStringLiteral("TestService/broken"), FakeServerScenario::Answer::httpStatus(500));
    server.addAnswer(QStringLiteral("TestService/dropped"), FakeServerScenario::Answer::dropConnection());

    EXPECT_EQ(proxy->sendHttpRequest(url(QStringLiteral("ok")), "{}", QUuid::createUuid(), true),
              QByteArrayLiteral("{\"code\":0}"));
    EXPECT_THROW(proxy->sendHttpRequest(url(QStringLiteral("denied")), "{}", QUuid::createUuid(), true),
                 common::AccessDeniedException);
    try {
        proxy->sendHttpRequest(url(QStringLiteral("broken")), "{}", QUuid::createUuid(), true);
        FAIL() << "no exception for a 500";
    } catch (const common::AccessDeniedException&) {
        FAIL() << "a 500 is no access denial";
    } catch (const common::RemoteException& e) {
        EXPECT_EQ(e.getKind(), QStringLiteral("HttpStatusError"));
        EXPECT_TRUE(e.getDetail().contains(QStringLiteral("500"))) << e.getDetail().toStdString();
    }
    try {
        proxy->sendHttpRequest(url(QStringLiteral("dropped")), "{}", QUuid::createUuid(), true);
        FAIL() << "no exception for a dropped connection";
    } catch (const common::RemoteException& e) {
        EXPECT_EQ(e.getKind(), QStringLiteral("NetworkError"));
        EXPECT_FALSE(e.getDetail().isEmpty());
    }
}

// A 401 to the session's token tells the application that the server forgot the session; a refusal of
// a call without a token (a login) or of an earlier session's token does not.
TEST_F(RemoteFixture, RefusedSessionTokenIsReportedAsAForgottenSession)
{
    struct Case
    {
        const char* name;
        QString tokenSent;
        QString tokenAtReply;
        bool reported;
    };
    const Case cases[] = {
        {"the session's token", QStringLiteral("session"), QStringLiteral("session"), true},
        {"no token", QString(), QString(), false},
        {"an earlier session's token", QStringLiteral("old"), QStringLiteral("new"), false},
    };
    server.addAnswer(QStringLiteral("TestService/denied"),
                     FakeServerScenario::Answer::httpStatus(401).withDelay(1000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy forgot(serverControl.get(), &common::ServerControlService::serverForgotUs);
        remote::RemoteServiceBase::setCurrentToken(c.tokenSent);
        auto call = std::async(std::launch::async, [&] {
            proxy->sendHttpRequest(url(QStringLiteral("denied")), "{}", QUuid::createUuid(), true);
        });
        ASSERT_TRUE(server.waitForRequestCount(QStringLiteral("TestService/denied"), 1));
        remote::RemoteServiceBase::setCurrentToken(c.tokenAtReply);
        EXPECT_THROW(call.get(), common::AccessDeniedException);
        server.clearRequests();
        if (c.reported) {
            ASSERT_TRUE(forgot.wait(2000));
        } else {
            QTest::qWait(200);
        }
        EXPECT_EQ(forgot.count(), c.reported ? 1 : 0);
    }
}

TEST_F(RemoteFixture, CancellingEverythingInFlightEndsTheRequestsPromptly)
{
    server.addAnswer(QStringLiteral("TestService/slow"), FakeServerScenario::Answer::ok().withDelay(4000));
    auto first = std::async(std::launch::async, [&] {
        proxy->sendHttpRequest(url(QStringLiteral("slow")), "{}", QUuid::createUuid(), true);
    });
    auto second = std::async(std::launch::async, [&] {
        proxy->sendHttpRequest(url(QStringLiteral("slow")), "{}", std::nullopt, true);
    });
    ASSERT_TRUE(server.waitForRequestCount(QStringLiteral("TestService/slow"), 2));

    remote::RemoteServiceBase::cancelRequestsInFlight();

    ASSERT_EQ(first.wait_for(std::chrono::seconds(2)), std::future_status::ready);
    ASSERT_EQ(second.wait_for(std::chrono::seconds(2)), std::future_status::ready);
    EXPECT_THROW(first.get(), common::RequestCanceledException);
    EXPECT_THROW(second.get(), common::RequestCanceledException);
}

TEST_F(RemoteFixture, DefaultTimeoutEndsAHungRequest)
{
    remote::RemoteServiceBase::setDefaultRequestTimeout(300);
    server.addAnswer(QStringLiteral("TestService/slow"), FakeServerScenario::Answer::ok().withDelay(3000));

    QElapsedTimer clock;
    clock.start();
    try {
        proxy->sendHttpRequest(url(QStringLiteral("slow")), "{}", QUuid::createUuid(), true);
        FAIL() << "no time-out";
    } catch (const common::RemoteException& e) {
        EXPECT_EQ(e.getKind(), QStringLiteral("TimeoutError"));
    }
    EXPECT_LT(clock.elapsed(), 2000);
}

TEST_F(RemoteFixture, CancellingByRequestIdEndsTheRequestPromptly)
{
    server.addAnswer(QStringLiteral("TestService/slow"), FakeServerScenario::Answer::ok().withDelay(4000));
    const QUuid id = QUuid::createUuid();
    auto call = std::async(std::launch::async, [&] {
        proxy->sendHttpRequest(url(QStringLiteral("slow")), "{}", id, true);
    });
    ASSERT_TRUE(server.waitForRequest(QStringLiteral("TestService/slow")));

    QElapsedTimer clock;
    clock.start();
    proxy->handleAsyncTaskCancellation(nullptr, id);

    ASSERT_EQ(call.wait_for(std::chrono::seconds(1)), std::future_status::ready);
    EXPECT_THROW(call.get(), common::RequestCanceledException);
    EXPECT_LT(clock.elapsed(), 1000);
}

// The whole path of a call body: the task is cancelled from the GUI thread while its request
// is in flight; its handler reaches the base and the body sees RequestCanceledException.
TEST_F(RemoteFixture, CancellingTheTaskEndsItsRequestInFlight)
{
    server.addAnswer(QStringLiteral("TestService/slow"), FakeServerScenario::Answer::ok().withDelay(4000));
    auto requestId = std::make_shared<QUuid>();
    std::mutex idMutex;
    std::atomic<bool> canceledSeen{false};
    std::atomic<bool> finishedMarked{false};
    std::weak_ptr<remote::RemoteServiceBase> weakProxy = proxy;

    auto task = taskService->createTask([&, weakProxy](std::shared_ptr<sqnd::common::AsyncTask> self) {
        remote::RemoteServiceBase::PendingTaskLock lock(weakProxy, self);
        {
            std::lock_guard<std::mutex> guard(idMutex);
            *requestId = lock.getId();
        }
        try {
            proxy->sendHttpRequest(url(QStringLiteral("slow")), "{}", lock.getId(), true);
        } catch (const common::RequestCanceledException&) {
            canceledSeen = true;
        }
        lock.setFinished();
        finishedMarked = true;
    });
    task->onCanceled(
        [&, weakProxy](std::shared_ptr<sqnd::common::AsyncTask> canceled) {
            QUuid id;
            {
                std::lock_guard<std::mutex> guard(idMutex);
                id = *requestId;
            }
            if (auto owner = weakProxy.lock())
                owner->handleAsyncTaskCancellation(canceled, id);
        },
        false, nullptr);
    task->runUnmanaged();
    ASSERT_TRUE(server.waitForRequest(QStringLiteral("TestService/slow")));

    QElapsedTimer clock;
    clock.start();
    task->cancel();

    ASSERT_TRUE(waitUntil([&] { return finishedMarked.load(); }, 1000));
    EXPECT_TRUE(canceledSeen);
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(RemoteFixture, ACallCancelledBeforeItsRequestSendsNothing)
{
    server.addAnswer(QStringLiteral("TestService/never"), FakeServerScenario::Answer::ok());
    remote::RemoteServiceBase::PendingTaskLock lock(proxy, nullptr);
    proxy->handleAsyncTaskTermination(nullptr, lock.getId());

    EXPECT_THROW(proxy->sendHttpRequest(url(QStringLiteral("never")), "{}", lock.getId(), true),
                 common::RequestCanceledException);
    lock.setFinished();
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(RemoteFixture, ManyCallsRunAtOnce)
{
    server.addAnswer(QStringLiteral("TestService/slow"), FakeServerScenario::Answer::ok().withDelay(300));
    std::vector<std::future<QByteArray>> calls;
    for (int i = 0; i < 8; ++i)
        calls.push_back(std::async(std::launch::async, [&] {
            return proxy->sendHttpRequest(url(QStringLiteral("slow")), "{}", QUuid::createUuid(), true);
        }));
    QElapsedTimer clock;
    clock.start();
    for (auto& call : calls)
        EXPECT_FALSE(call.get().isEmpty());
    EXPECT_LT(clock.elapsed(), 2400); // not one after the other
}

TEST_F(RemoteFixture, FireAndForgetSendsWithoutWaiting)
{
    server.addAnswer(QStringLiteral("TestService/_removeCallback"), FakeServerScenario::Answer::ok().withDelay(2000));
    QElapsedTimer clock;
    clock.start();
    proxy->remoteCallAndForget(QStringLiteral("TestService"), QStringLiteral("_removeCallback"),
                               QStringLiteral("{\n    \"callback\": \"x\"\n}"), false, std::nullopt);
    EXPECT_LT(clock.elapsed(), 500);

    const auto request = server.waitForRequest(QStringLiteral("TestService/_removeCallback"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->json().value(QStringLiteral("callback")).toString(), QStringLiteral("x"));
    EXPECT_FALSE(request->hasHeader("X-Request-Id"));
}

TEST_F(RemoteFixture, LoggedBodiesHaveTheirSecretsRedacted)
{
    test::LogCapture log;
    server.addAnswer(QStringLiteral("TestService/save"),
                     FakeServerScenario::Answer::raw(QByteArrayLiteral("{\"password\":\"reply-secret\"}"), 500));
    const QString body = QStringLiteral(
        // The PIN has more digits than a port, a time or a count the log may also hold.
        "{\"user\":{\"name\":\"ann\",\"password\":\"hunter2\",\"duressPin\":918273645,"
        "\"cards\":[{\"authToken\":\"tok-abc\"}]},\"fingerprints\":[{\"finger\":1,\"data\":\"Zm9vYmFy\"}]}");

    proxy->remoteCallAndForget(QStringLiteral("TestService"), QStringLiteral("save"), body, true, std::nullopt);
    ASSERT_TRUE(server.waitForRequest(QStringLiteral("TestService/save")));
    EXPECT_EQ(QString::fromUtf8(server.requestsFor(QStringLiteral("TestService/save")).first().body), body);
    ASSERT_TRUE(log.waitFor(QStringLiteral("HTTP error response:")));

    const QString logged = log.messages().join(QLatin1Char('\n'));
    EXPECT_TRUE(logged.contains(QStringLiteral("\"ann\"")));
    for (const char* secret : {"hunter2", "918273645", "tok-abc", "Zm9vYmFy", "reply-secret"})
        EXPECT_FALSE(logged.contains(QLatin1String(secret))) << secret;
}
