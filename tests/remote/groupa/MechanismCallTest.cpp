#include "tests/remote/groupa/GroupAClientFixture.h"

#include "libs/common/APIException.h"
#include "libs/common/Callback.h"
#include "libs/common/DataSet.h"
#include "remote/core/RemoteCall.h"
#include "remote/groupa/ReplyDecoders.h"
#include "remote/core/RequestRow.h"
#include "remote/groupa/GroupARequestTypes.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>

#include <atomic>

namespace groupa_client_test {
using orvane::common::Callback;
using orvane::common::CallerContext;
using orvane::common::PrivilegeSet;
using orvane::remote::RemoteServiceBase;

const QString nullRequestId = QStringLiteral("QUuid({00000000-0000-0000-0000-000000000000})");

QJsonObject privilegeSetJson(bool administratorGroup)
{
    return QJsonObject{{"privileges", QJsonArray()}, {"administratorGroup", administratorGroup}};
}

// A row of the kind the overloaded methods have: sent with its suffix, dispatched under the plain name.
namespace mechanism_rows {
using namespace orvane::remote::groupa;
ORVANE_REQUEST("AdditionalAPIService", handOver_2, None, (DataSetPtr, modifiedData), (IntList, ids))
ORVANE_DEFINE_REQUEST("AdditionalAPIService", handOver_2)
} // namespace mechanism_rows

class MechanismCallTest : public GroupAClientFixture
{
protected:
    // The one request id of a call's lines: start, dispatch and cancelled lines must agree.
    QString idOfOnly(const QString& text)
    {
        const QStringList lines = linesWith(text);
        EXPECT_EQ(lines.size(), 1) << text.toStdString();
        return lines.isEmpty() ? QString() : requestIdIn(lines.first());
    }

    std::shared_ptr<Callback<PrivilegeSet>> privilegeCallback(std::function<void(PrivilegeSet)> function)
    {
        return std::make_shared<Callback<PrivilegeSet>>(std::move(function), QUuid::createUuid(), &context);
    }

    // Registers the callback through the call that takes it.
    void listen(const std::shared_ptr<Callback<PrivilegeSet>>& callback)
    {
        server.addAnswer(QStringLiteral("AuthenticationService/listenToPrivilegeChanges"), Answer::ok());
        ASSERT_EQ(runToEnd(auth->listenToPrivilegeChanges(CallerContext(), callback)), AsyncTask::Finished);
    }

    int removalMessages(const QUuid& token)
    {
        int count = 0;
        for (const auto& request : server.requestsFor(QStringLiteral("AuthenticationService/_removeCallback")))
            if (request.json().value(QStringLiteral("callback")).toString() == token.toString())
                ++count;
        return count;
    }

    QObject context;
};

TEST_F(MechanismCallTest, CancellationBeforeTheStartLogsTheNullRequestId)
{
    const auto task = additional->isDocker();
    task->runUnmanaged();
    task->cancel();
    ASSERT_TRUE(log.waitFor(QStringLiteral("Dispatching cancellation of AdditionalAPIService::isDocker - Request ID:")));
    EXPECT_EQ(idOfOnly(QStringLiteral("Dispatching cancellation of AdditionalAPIService::isDocker")), nullRequestId);
    EXPECT_EQ(task->getState(), AsyncTask::Canceled);
    EXPECT_TRUE(orvane::test::staysFalse([&] { return !server.requestsFor(QStringLiteral("AdditionalAPIService/isDocker")).isEmpty(); }));
}

TEST_F(MechanismCallTest, CancellationAndTimeoutDuringTheCallShareOneRequestId)
{
    struct Stop
    {
        const char* label;
        std::function<void(const std::shared_ptr<AsyncTask>&)> arm;
        std::function<void(const std::shared_ptr<AsyncTask>&)> stop;
        QString dispatchText;
        AsyncTask::State state;
    };
    const QList<Stop> stops{
        {"cancelled", [](const std::shared_ptr<AsyncTask>&) {}, [](const std::shared_ptr<AsyncTask>& t) { t->cancel(); },
         "Dispatching cancellation of AdditionalAPIService::getReleaseNotes - Request ID:", AsyncTask::Canceled},
        {"timed out", [](const std::shared_ptr<AsyncTask>& t) { t->setTimeout(300); },
         [](const std::shared_ptr<AsyncTask>&) {},
         "Dispatching timeout of AdditionalAPIService::getReleaseNotes - Request ID:", AsyncTask::TimedOut},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.label);
        log.clear();
        server.clearRequests();
        server.addAnswer(QStringLiteral("AdditionalAPIService/getReleaseNotes"), Answer::ok(QJsonArray()).withDelay(3000));
        bool delivered = false;
        const auto task = additional->getReleaseNotes(CallerContext());
        task->onFinishedAs<QList<orvane::common::ReleaseNote>>([&delivered](QList<orvane::common::ReleaseNote>) { delivered = true; });
        stop.arm(task);
        task->runUnmanaged();
        ASSERT_TRUE(server.waitForRequest(QStringLiteral("AdditionalAPIService/getReleaseNotes")).has_value());
        stop.stop(task);
        ASSERT_TRUE(log.waitFor(QStringLiteral("Request has been canceled. Request ID:")));

        const QString started = idOfOnly(QStringLiteral("Starting remote call: AdditionalAPIService::getReleaseNotes - Request ID:"));
        EXPECT_NE(started, nullRequestId);
        EXPECT_EQ(idOfOnly(stop.dispatchText), started);
        EXPECT_EQ(idOfOnly(QStringLiteral("Request has been canceled. Request ID:")), started);
        EXPECT_EQ(task->getState(), stop.state);
        EXPECT_FALSE(delivered);
        const auto request = server.waitForRequest(QStringLiteral("AdditionalAPIService/getReleaseNotes"));
        EXPECT_EQ(QUuid(QString::fromLatin1(request->header("X-Request-Id"))).toString(),
                  started.mid(6, 38)) << "the request carries the same id";
    }
}

TEST_F(MechanismCallTest, TerminationIsDispatchedUnderItsOwnText)
{
    server.addAnswer(QStringLiteral("AdditionalAPIService/isDocker"), Answer::ok(true).withDelay(3000));
    const auto task = additional->isDocker();
    task->runUnmanaged();
    ASSERT_TRUE(server.waitForRequest(QStringLiteral("AdditionalAPIService/isDocker")).has_value());
    task->terminate();
    ASSERT_TRUE(log.waitFor(QStringLiteral("Request has been canceled. Request ID:")));
    const QString started = idOfOnly(QStringLiteral("Starting remote call: AdditionalAPIService::isDocker - Request ID:"));
    EXPECT_EQ(idOfOnly(QStringLiteral("Dispatching termination of AdditionalAPIService::isDocker - Request ID:")), started);
    EXPECT_TRUE(linesWith(QStringLiteral("Dispatching cancellation of")).isEmpty());
}

TEST_F(MechanismCallTest, AServerErrorArrivesAsAPIException)
{
    server.addAnswer(QStringLiteral("AdditionalAPIService/isDocker"), Answer::failure(42, QStringLiteral("No docker here")));
    const auto task = additional->isDocker();
    bool delivered = false;
    task->onFinishedAs<bool>([&delivered](bool) { delivered = true; });
    EXPECT_EQ(runToEnd(task), AsyncTask::Failed);
    EXPECT_FALSE(delivered);
    try {
        task->throwStoredException();
        ADD_FAILURE() << "no failure stored";
    } catch (const orvane::common::APIException& e) {
        EXPECT_EQ(e.getCode(), 42);
        EXPECT_EQ(e.getMessage(), QStringLiteral("No docker here"));
    }
    EXPECT_TRUE(linesWith(QStringLiteral("Request has been canceled.")).isEmpty());
}

TEST_F(MechanismCallTest, EveryEnvelopeCallPrintsItsTimingTree)
{
    server.addAnswer(QStringLiteral("AdditionalAPIService/isDocker"), Answer::ok(true));
    server.addAnswer(QStringLiteral("AdditionalAPIService/getReleaseNotes"), Answer::raw("not json"));
    runToEnd(additional->isDocker());
    QStringList lines = linesWith(QStringLiteral("[BENCHMARK] "));
    ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QLatin1String("remoteEnvelopeCall")));
    EXPECT_FALSE(lines[0].contains(QLatin1String("|_ ")));
    EXPECT_TRUE(lines[1].contains(QLatin1String("|_ ")) && lines[1].contains(QLatin1String("HTTP envelope request response")));
    EXPECT_TRUE(lines[2].contains(QLatin1String("|_ ")) && lines[2].contains(QLatin1String("check error")));
    EXPECT_TRUE(lines[3].contains(QLatin1String("|_ ")) && lines[3].contains(QLatin1String("deserialize")));
    for (const QString& line : lines)
        EXPECT_TRUE(line.contains(QLatin1String("ms")) && line.contains(QLatin1String("parts"))) << line.toStdString();

    // An undecodable reply still reports its timing, without the error check it never reached.
    log.clear();
    EXPECT_EQ(runToEnd(additional->getReleaseNotes(CallerContext())), AsyncTask::Failed);
    lines = linesWith(QStringLiteral("[BENCHMARK] "));
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    EXPECT_TRUE(linesWith(QStringLiteral("check error")).isEmpty());
}

TEST_F(MechanismCallTest, ARegisteredCallbackGetsItsPayloadOnItsContextThreadAndIsRemovedOnce)
{
    openPushChannel();
    std::atomic<int> calls{0};
    QThread* ranOn = nullptr;
    bool administratorGroup = false;
    const auto callback = privilegeCallback([&](PrivilegeSet set) {
        ranOn = QThread::currentThread();
        administratorGroup = set.administratorGroup_;
        ++calls;
    });
    listen(callback);
    listen(callback); // the same callback handed over twice stays one registration
    const auto request = server.waitForRequest(QStringLiteral("AuthenticationService/listenToPrivilegeChanges"));
    ASSERT_TRUE(request.has_value());

    server.pushCallback(callback->getToken().toString(), privilegeSetJson(true), QStringLiteral("common::PrivilegeSet"));
    ASSERT_TRUE(remote_test::waitUntil([&] { return calls == 1; }));
    EXPECT_EQ(ranOn, context.thread());
    EXPECT_NE(ranOn, RemoteServiceBase::getWorkerThread());
    EXPECT_TRUE(administratorGroup);

    // A payload of another type, or for a token nobody registered, reaches no callback.
    server.pushCallback(callback->getToken().toString(), QJsonArray{1}, QStringLiteral("QList<int>"));
    server.pushCallback(QUuid::createUuid().toString(), privilegeSetJson(false), QStringLiteral("common::PrivilegeSet"));
    ASSERT_TRUE(log.waitFor(QStringLiteral("No callback with type")));
    EXPECT_TRUE(orvane::test::staysFalse([&] { return calls > 1; }));

    callback->doCleanup();
    ASSERT_TRUE(server.waitForRequestCount(QStringLiteral("AuthenticationService/_removeCallback"), 1));
    EXPECT_TRUE(orvane::test::staysFalse([&] { return removalMessages(callback->getToken()) > 1; }));
    EXPECT_EQ(removalMessages(callback->getToken()), 1);
    const auto removal = server.requestsFor(QStringLiteral("AuthenticationService/_removeCallback")).first();
    EXPECT_EQ(removal.body, QStringLiteral("{\n    \"callback\": \"%1\"\n}").arg(callback->getToken().toString()).toUtf8());

    // Removed: later pushes are dropped.
    server.pushCallback(callback->getToken().toString(), privilegeSetJson(true), QStringLiteral("common::PrivilegeSet"));
    EXPECT_TRUE(orvane::test::staysFalse([&] { return calls > 1; }));
}

TEST_F(MechanismCallTest, ACallbackRemovedByTheServerSendsNothingBack)
{
    openPushChannel();
    std::atomic<int> calls{0};
    const auto callback = privilegeCallback([&](PrivilegeSet) { ++calls; });
    listen(callback);
    server.pushCallbackRemoved(callback->getToken().toString());
    ASSERT_TRUE(remote_test::waitUntil([&] { return callback->isRemoved(); }));
    callback->doCleanup();
    EXPECT_TRUE(
        orvane::test::staysFalse([&] { return !server.requestsFor(QStringLiteral("AuthenticationService/_removeCallback")).isEmpty(); }));
}

TEST_F(MechanismCallTest, AFailedRegisteringCallKeepsTheCallbackRegistered)
{
    openPushChannel();
    std::atomic<int> calls{0};
    const auto callback = privilegeCallback([&](PrivilegeSet) { ++calls; });
    server.addAnswer(QStringLiteral("AuthenticationService/listenToPrivilegeChanges"), Answer::failure(5, "busy"));
    EXPECT_EQ(runToEnd(auth->listenToPrivilegeChanges(CallerContext(), callback)), AsyncTask::Failed);
    server.pushCallback(callback->getToken().toString(), privilegeSetJson(true), QStringLiteral("common::PrivilegeSet"));
    EXPECT_TRUE(remote_test::waitUntil([&] { return calls == 1; }));
    callback->doCleanup();
    EXPECT_TRUE(server.waitForRequestCount(QStringLiteral("AuthenticationService/_removeCallback"), 1));
}

TEST_F(MechanismCallTest, PushedSignalsAreReEmittedOnTheCarrier)
{
    openPushChannel();
    QSignalSpy plugins(auth->meta(), &orvane::common::details::IAuthenticationServiceMeta::loadedPluginsChanged);
    server.pushSignal(QStringLiteral("loadedPluginsChanged"),
                      QJsonObject{{"plugins", QJsonArray{QJsonObject{{"id", "hr"}, {"displayName", "HR"}, {"isServerSideOnly", true}}}}},
                      QString(), QStringLiteral("AuthenticationService"));
    ASSERT_TRUE(remote_test::waitUntil([&] { return plugins.count() == 1; }));
    const auto list = plugins.first().first().value<QList<orvane::common::LoadedPluginCheck>>();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.first().id_, QStringLiteral("hr"));
    EXPECT_TRUE(list.first().isServerSideOnly_);
    EXPECT_TRUE(log.contains(QtDebugMsg, QStringLiteral("Signal received in AuthenticationService")));

    // Names are compared exactly; the additional client knows no signal at all.
    server.pushSignal(QStringLiteral("LoadedPluginsChanged"), QJsonObject(), QString(), QStringLiteral("AuthenticationService"));
    server.pushSignal(QStringLiteral("loadedPluginsChanged"), QJsonObject(), QString(), QStringLiteral("AdditionalAPIService"));
    ASSERT_TRUE(remote_test::waitUntil([&] { return linesWith(QStringLiteral("No signal with name")).size() == 2; }));
    EXPECT_EQ(plugins.count(), 1);
}

TEST_F(MechanismCallTest, TheBodyHandsDataSetsOverAndSendsTheSuffixedName)
{
    server.addAnswer(QStringLiteral("AdditionalAPIService/handOver_2"), Answer::ok());
    server.addAnswer(QStringLiteral("AdditionalAPIService/handOver_2"), Answer::ok().withDelay(3000));
    for (const bool withDataSet : {true, false}) {
        SCOPED_TRACE(withDataSet ? "data set" : "null data set");
        log.clear();
        mechanism_rows::handOver_2 row{};
        if (withDataSet)
            row.modifiedData = std::make_shared<orvane::common::DataSet>();
        row.ids = {4};
        const auto task = orvane::remote::makeRemoteCall<void>(additional.get(), "handOver", row);
        task->runUnmanaged();
        ASSERT_TRUE(log.waitFor(QStringLiteral("Starting remote call: AdditionalAPIService::handOver_2 - Request ID:")));
        const QStringList lines = log.messages();
        const int handedOver = lines.indexOf(QRegularExpression(QStringLiteral("^Data set handed over in.*")));
        const int started = lines.indexOf(QRegularExpression(QStringLiteral("^Starting remote call.*")));
        EXPECT_GE(handedOver, 0);
        EXPECT_LT(handedOver, started);
        EXPECT_EQ(lines.at(handedOver).contains(QLatin1String("is empty")), !withDataSet);
        if (withDataSet) {
            EXPECT_EQ(runToEnd(task), AsyncTask::Finished);
        } else {
            ASSERT_TRUE(server.waitForRequestCount(QStringLiteral("AdditionalAPIService/handOver_2"), 2));
            task->cancel();
            ASSERT_TRUE(log.waitFor(QStringLiteral("Request has been canceled.")));
            EXPECT_EQ(linesWith(QStringLiteral("Dispatching cancellation of AdditionalAPIService::handOver - Request ID:")).size(), 1);
        }
    }
}

TEST_F(MechanismCallTest, ARemovalMessageThatCannotBeSentStillDropsTheRegistration)
{
    openPushChannel();
    std::atomic<int> calls{0};
    const auto callback = privilegeCallback([&](PrivilegeSet) { ++calls; });
    listen(callback);
    // No server configured any more: the removal message cannot even be built.
    RemoteServiceBase::setConfig(orvane::common::ServerConfiguration());
    callback->doCleanup();
    EXPECT_EQ(linesWith(QStringLiteral("Error occurred during unregistering callback: ")).size(), 1);
    RemoteServiceBase::setConfig(configuration);

    server.pushCallback(callback->getToken().toString(), privilegeSetJson(true), QStringLiteral("common::PrivilegeSet"));
    ASSERT_TRUE(log.waitFor(QStringLiteral("No service holds the pushed callback")));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(server.requestsFor(QStringLiteral("AuthenticationService/_removeCallback")).isEmpty());
}

} // namespace groupa_client_test
