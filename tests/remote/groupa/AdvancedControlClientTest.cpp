#include "tests/remote/groupa/AccessAndAdvancedClientSupport.h"

#include "libs/entity/AccessZone.h"
#include "remote/groupa/AdvancedControlRequests.h"
#include "remote/groupa/RemoteAdvancedControlAPIService.h"
#include "tests/support/LogCapture.h"

#include <QDateTime>

using namespace groupa_client_cases;
namespace common = orvane::common;
namespace db = orvane::db;
namespace adv = orvane::remote::groupa::advancedcontrol;
using orvane::common::IAdvancedControlAPIService;

namespace advanced_control_client_test {

using Case = ClientCase<IAdvancedControlAPIService>;

const QString service = QStringLiteral("AdvancedControlAPIService");

common::CallerContext context()
{
    common::CallerContext c;
    c.companyId_ = 3; // never travels
    return c;
}

std::shared_ptr<common::DataSet> dataSet(const char* token)
{
    auto set = std::make_shared<common::DataSet>();
    set->setToken(QUuid(QString::fromLatin1(token)));
    return set;
}

const QDateTime from(QDate(2024, 1, 2), QTime(3, 4, 5, 6));
const QDateTime to(QDate(2024, 2, 3), QTime(4, 5, 6, 7));

using Traversals = QPair<QList<common::PatrolTraversalData>, std::shared_ptr<common::DataSet>>;
using S = IAdvancedControlAPIService;
using DataSetGetter = std::shared_ptr<sqnd::common::AsyncFunction<std::shared_ptr<common::DataSet>>> (S::*)();
using ContextGetter =
    std::shared_ptr<sqnd::common::AsyncFunction<std::shared_ptr<common::DataSet>>> (S::*)(common::CallerContext);
using Saver = std::shared_ptr<sqnd::common::AsyncTask> (S::*)(std::shared_ptr<common::DataSet>, common::CallerContext);
using Switch = std::shared_ptr<sqnd::common::AsyncTask> (S::*)(bool, common::CallerContext);

std::vector<Case> everyMethod()
{
    const auto sent = dataSet("{11111111-2222-3333-4444-555555555555}");
    const auto received = dataSet("{99999999-8888-7777-6666-555555555555}");
    auto zone = std::make_shared<db::AccessZone>();
    zone->setId(7);
    zone->setName(QStringLiteral("Lobby"));
    const QSet<std::shared_ptr<db::AccessZone>> zones{zone};
    common::PatrolTraversalData traversal;
    traversal.traversalId_ = 40;
    traversal.routeId_ = 2;
    const Traversals traversals(QList<common::PatrolTraversalData>{traversal}, received);

    std::vector<Case> cases = {
        withResult<S>("getAvailableZonesForGlobalFunctions", QStringLiteral("{\n}"), zones,
                      [](S& s) { return s.getAvailableZonesForGlobalFunctions(); }),
    };
    // Page loads without arguments, and with the caller context alone.
    const std::pair<const char*, DataSetGetter> plainLoads[] = {
        {"getDataForAntiPassbackPage", &S::getDataForAntiPassbackPage},
        {"getDataForMasterlockPage", &S::getDataForMasterlockPage},
        {"getDataForHeadcountPage", &S::getDataForHeadcountPage},
        {"getDataForMulticardPage", &S::getDataForMulticardPage},
        {"getDataForParkingPage", &S::getDataForParkingPage},
        {"getDataForBagcheckPage", &S::getDataForBagcheckPage},
        {"getDataForPatrolPage", &S::getDataForPatrolPage},
        {"getDataForInterlockPage", &S::getDataForInterlockPage},
    };
    for (const auto& [name, method] : plainLoads)
        cases.push_back(withResult<S>(name, QStringLiteral("{\n}"), received, [m = method](S& s) { return (s.*m)(); }));
    const std::pair<const char*, ContextGetter> contextLoads[] = {
        {"getDataForPatrolRoutesTab", &S::getDataForPatrolRoutesTab},
        {"getDataForPatrolLogTab", &S::getDataForPatrolLogTab},
        {"getDataForPatrolNotificationsWidget", &S::getDataForPatrolNotificationsWidget},
        {"getDataForPatrolInitiationDialog", &S::getDataForPatrolInitiationDialog},
    };
    const QString contextOnly = bodyOf<adv::resetAllLocations>();
    for (const auto& [name, method] : contextLoads)
        cases.push_back(withResult<S>(name, contextOnly, received, [m = method](S& s) { return (s.*m)(context()); }));

    cases.push_back(withResult<S>("getPatrolTraversalData_2",
                                  bodyOf<adv::getPatrolTraversalData_2>([](auto& r) { r.traversalIds = {40, 41}; }),
                                  traversals,
                                  [](S& s) { return s.getPatrolTraversalData(QList<int>{40, 41}, context()); }));
    cases.push_back(withResult<S>(
        "getPatrolTraversalData_1",
        bodyOf<adv::getPatrolTraversalData_1>([](auto& r) {
            r.fromFilter = from;
            r.toFilter = to;
            r.routeIds = {1};
            r.guardUserIds = {2, 3};
            r.guardGroupIds = {4};
            r.statusFilter = {static_cast<db::PatrolRouteTraversalStatus>(2), static_cast<db::PatrolRouteTraversalStatus>(0)};
        }),
        traversals, [](S& s) {
            const QList<db::PatrolRouteTraversalStatus> statuses{static_cast<db::PatrolRouteTraversalStatus>(2),
                                                                 static_cast<db::PatrolRouteTraversalStatus>(0)};
            return s.getPatrolTraversalData(from, to, {1}, {2, 3}, {4}, statuses, context());
        }));
    cases.push_back(withoutResult<S>("listenTraversalUpdates",
                                     bodyOf<adv::listenTraversalUpdates>([](auto& r) { r.updatedTraversalIds = {40}; }),
                                     [](S& s) { return s.listenTraversalUpdates(nullptr, {40}); }));

    const std::pair<const char*, Saver> saves[] = {
        {"saveDataForAntipassbackPage", &S::saveDataForAntipassbackPage},
        {"saveDataForHeadcountPage", &S::saveDataForHeadcountPage},
        {"saveDataForInterlockPage", &S::saveDataForInterlockPage},
        {"saveDataForMasterlockPage", &S::saveDataForMasterlockPage},
        {"saveDataForMulticardPage", &S::saveDataForMulticardPage},
        {"saveDataForBagcheckPage", &S::saveDataForBagcheckPage},
        {"saveDataForPatrolRoutesTab", &S::saveDataForPatrolRoutesTab},
    };
    const QString saveBody = bodyOf<adv::saveDataForMulticardPage>([&](auto& r) { r.modifiedData = sent; });
    for (const auto& [name, method] : saves)
        cases.push_back(withoutResult<S>(name, saveBody, [m = method, sent](S& s) { return (s.*m)(sent, context()); }));

    // Alternate the flag so that false is seen to travel too.
    const std::pair<const char*, Switch> switches[] = {
        {"activateAllAntipassbackAreas", &S::activateAllAntipassbackAreas},
        {"activateAllHeadcountAreas", &S::activateAllHeadcountAreas},
        {"activateAllInterlockConfigs", &S::activateAllInterlockConfigs},
        {"activateAllMasterlockAreas", &S::activateAllMasterlockAreas},
        {"activateAllBagcheckConfigs", &S::activateAllBagcheckConfigs},
        {"activateAllMulticardConfigs", &S::activateAllMulticardConfigs},
    };
    bool active = true;
    for (const auto& [name, method] : switches) {
        const QString body = bodyOf<adv::activateAllMulticardConfigs>([active](auto& r) { r.active = active; });
        cases.push_back(withoutResult<S>(name, body, [m = method, active](S& s) { return (s.*m)(active, context()); }));
        active = !active;
    }

    cases.push_back(withoutResult<S>("initiatePatrolTraversals",
                                     bodyOf<adv::initiatePatrolTraversals>([](auto& r) { r.patrolRouteIds = {5, 6}; }),
                                     [](S& s) { return s.initiatePatrolTraversals({5, 6}, context()); }));
    cases.push_back(withoutResult<S>("cancelPatrolTraversals",
                                     bodyOf<adv::cancelPatrolTraversals>([](auto& r) {
                                         r.patrolTraversalIds = {40};
                                         r.comment = QStringLiteral("Guard ill");
                                     }),
                                     [](S& s) {
                                         return s.cancelPatrolTraversals({40}, QStringLiteral("Guard ill"), context());
                                     }));
    cases.push_back(
        withoutResult<S>("resetAllLocations", contextOnly, [](S& s) { return s.resetAllLocations(context()); }));
    return cases;
}

struct SignalCase
{
    const char* name;
    QJsonValue params;
    QList<QSet<int>> emitted;
    const char* warning;
};

} // namespace advanced_control_client_test

class AdvancedControlClientTest : public remote_test::RemoteFixture
{
protected:
    static inline const QString service = QStringLiteral("AdvancedControlAPIService");
    static common::CallerContext context() { return advanced_control_client_test::context(); }

    static void SetUpTestSuite() { registerTypesOnce(); }

    void SetUp() override
    {
        RemoteFixture::SetUp();
        client = std::make_shared<orvane::remote::RemoteAdvancedControlAPIService>(taskService, serverControl,
                                                                                   signalClient);
    }

    void TearDown() override
    {
        client.reset();
        RemoteFixture::TearDown();
    }

    std::shared_ptr<IAdvancedControlAPIService> client;
};

TEST_F(AdvancedControlClientTest, EveryMethodSendsItsRowBodyAndReturnsItsTypedResultOnTheGuiThread)
{
    const auto cases = advanced_control_client_test::everyMethod();
    EXPECT_EQ(cases.size(), 32u);
    runCases(server, *client, service, cases);
}

// Screens find the service by its interface, through Qt's casts as much as through the injector's key.
TEST_F(AdvancedControlClientTest, IdentifiesItselfAsItsInterface)
{
    auto* object = dynamic_cast<QObject*>(client.get());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->qt_metacast("common::IAdvancedControlAPIService"), static_cast<void*>(client.get()));
    EXPECT_EQ(object->qt_metacast("orvane::remote::RemoteAdvancedControlAPIService"), static_cast<void*>(object));
    EXPECT_EQ(client->interfaceType(), std::type_index(typeid(IAdvancedControlAPIService)));
    auto* carrier = client->meta();
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(client->meta(), carrier);
}

// The overloads share one interface name: the start line names the form sent, the dispatch lines
// the interface method.
TEST_F(AdvancedControlClientTest, OverloadsLogTheirSentNameAndDispatchUnderTheInterfaceName)
{
    using Answer = orvane::test::FakeServerScenario::Answer;
    server.addAnswer(service + QStringLiteral("/getPatrolTraversalData_1"), Answer::ok().withDelay(3000));
    server.addAnswer(service + QStringLiteral("/getPatrolTraversalData_2"), Answer::ok().withDelay(3000));
    const std::pair<const char*, std::function<std::shared_ptr<sqnd::common::AsyncTask>()>> overloads[] = {
        {"getPatrolTraversalData_1",
         [this] { return client->getPatrolTraversalData({}, {}, {}, {}, {}, {}, context()); }},
        {"getPatrolTraversalData_2", [this] { return client->getPatrolTraversalData(QList<int>{1}, context()); }},
    };
    for (const auto& [sentName, call] : overloads) {
        SCOPED_TRACE(sentName);
        orvane::test::LogCapture log;
        auto task = call();
        task->runUnmanaged();
        ASSERT_TRUE(server.waitForRequest(service + QLatin1Char('/') + QLatin1String(sentName)).has_value());
        task->cancel();
        ASSERT_TRUE(remote_test::waitUntil([&] { return log.contains(QStringLiteral("Request has been canceled.")); }));
        const QString start = QStringLiteral("Starting remote call: AdvancedControlAPIService::")
                              + QLatin1String(sentName) + QStringLiteral(" - Request ID:");
        EXPECT_EQ(log.count(start), 1) << log.messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(log.count(QStringLiteral(
                      "Dispatching cancellation of AdvancedControlAPIService::getPatrolTraversalData - Request ID:")),
                  1);
        for (const QString& line : log.messages())
            EXPECT_FALSE(line.startsWith(QStringLiteral("Dispatching"))
                         && line.contains(QStringLiteral("getPatrolTraversalData_")))
                << line.toStdString();
    }
}

// Pushed signals reach the carrier by their exact name; the ids travel as a set.
TEST_F(AdvancedControlClientTest, PushedTraversalUpdatesAreReemittedOnTheCarrier)
{
    openPushChannel();
    const advanced_control_client_test::SignalCase cases[] = {
        {"traversalsUpdated", QJsonObject{{QStringLiteral("traversalIds"), QJsonArray{3, 4, 3}}}, {QSet<int>{3, 4}},
         nullptr},
        {"traversalsUpdated", QJsonObject{}, {QSet<int>{}}, nullptr},
        {"TraversalsUpdated", QJsonObject{{QStringLiteral("traversalIds"), QJsonArray{1}}}, {},
         "No signal with name \"TraversalsUpdated\" is present in \"AdvancedControlAPIService\""},
        {"traversalsUpdated", QJsonObject{{QStringLiteral("traversalIds"), QStringLiteral("none")}}, {},
         "Deserialization error in \"AdvancedControlAPIService\" while handling signals."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        orvane::test::LogCapture log;
        // A receiver in the GUI thread gets the ids queued from the push channel's thread.
        QObject receiver;
        QList<QSet<int>> emitted;
        QObject::connect(client->meta(), &orvane::common::details::IAdvancedControlAPIServiceMeta::traversalsUpdated,
                         &receiver, [&emitted](QSet<int> ids) { emitted.append(ids); });
        ASSERT_EQ(server.pushSignal(QString::fromLatin1(c.name), c.params), 1);
        ASSERT_TRUE(log.waitFor(QStringLiteral("Signal received in AdvancedControlAPIService")));
        if (c.warning)
            ASSERT_TRUE(log.waitFor(QString::fromLatin1(c.warning)))
                << log.messages().join(QLatin1Char('\n')).toStdString();
        else
            ASSERT_TRUE(remote_test::waitUntil([&] { return !emitted.isEmpty(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(emitted, c.emitted);
    }
}

// A traversal listener is registered by the call, receives every pushed list on its context's
// thread, and tells the server once when it goes.
TEST_F(AdvancedControlClientTest, TraversalListenerReceivesPushedIdsAndIsRemovedOnce)
{
    openPushChannel();
    server.addAnswer(service + QStringLiteral("/listenTraversalUpdates"),
                     orvane::test::FakeServerScenario::Answer::ok());
    QObject context;
    QList<QList<int>> received;
    QList<QThread*> threads;
    const QUuid token = QUuid::createUuid();
    auto callback = std::make_shared<common::Callback<QList<int>>>(
        [&](QList<int> ids) {
            received.append(ids);
            threads.append(QThread::currentThread());
        },
        token, &context);

    auto task = client->listenTraversalUpdates(callback, {40});
    task->runSync();
    ASSERT_EQ(task->getState(), sqnd::common::AsyncTask::Finished);
    const auto request = server.waitForRequest(service + QStringLiteral("/listenTraversalUpdates"));
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(QString::fromUtf8(request->body), bodyOf<adv::listenTraversalUpdates>([&](auto& r) {
                  r.callback = callback;
                  r.updatedTraversalIds = {40};
              }));

    server.pushCallback(token.toString(), QJsonArray{5, 6}, QStringLiteral("QList<int>"));
    ASSERT_TRUE(remote_test::waitUntil([&] { return received.size() == 1; }));
    server.pushCallback(token.toString(), QJsonArray{7}, QStringLiteral("QList<int>"));
    ASSERT_TRUE(remote_test::waitUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received, (QList<QList<int>>{{5, 6}, {7}}));
    EXPECT_EQ(threads, (QList<QThread*>{context.thread(), context.thread()}));

    // Another payload type is not this client's: nothing is delivered.
    {
        orvane::test::LogCapture log;
        server.pushCallback(token.toString(), QJsonObject{}, QStringLiteral("common::UploadRequestResult"));
        ASSERT_TRUE(log.waitFor(QStringLiteral("No callback with type")));
    }

    callback->doCleanup();
    const QString removal = service + QStringLiteral("/_removeCallback");
    ASSERT_TRUE(server.waitForRequestCount(removal, 1));
    EXPECT_EQ(server.requestsFor(removal).first().json().value(QStringLiteral("callback")).toString(),
              token.toString());
    callback->doCleanup();
    EXPECT_TRUE(orvane::test::staysFalse([&] { return server.requestsFor(removal).size() > 1; }));
    server.pushCallback(token.toString(), QJsonArray{8}, QStringLiteral("QList<int>"));
    EXPECT_TRUE(orvane::test::staysFalse([&] { return received.size() > 2; }));
    EXPECT_EQ(received.size(), 2);
}
