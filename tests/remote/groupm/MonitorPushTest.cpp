#include "tests/remote/groupm/GroupMFixture.h"

#include "libs/common/APIException.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QUuid>

#include <atomic>
#include <mutex>
#include <vector>

// What the server pushes for the monitor and mobile services: the eleven signals, the upload and
// licence-plate callbacks and their removal; and the request id in the lines of stopped calls.
namespace groupm_push_test {

using namespace groupm_test;
namespace common = orvane::common;
using Carrier = common::details::IMonitorAPIServiceMeta;

using proxy_group_test::join;
using proxy_group_test::settle;

// Every emission of the carrier as text, and whether each arrived on the GUI thread.
class CarrierRecorder : public proxy_group_test::EmissionRecorder
{
public:
    explicit CarrierRecorder(Carrier* carrier)
    {
        QObject::connect(carrier, &Carrier::eventsReceived, &receiver, [this](QList<int> pushed, QList<int> polled, bool alerts) {
            record(QStringLiteral("eventsReceived(%1|%2|%3)").arg(join(pushed), join(polled), alerts ? "true" : "false"));
        });
        QObject::connect(carrier, &Carrier::collectingEventsChanged, &receiver, [this](int total, int received) {
            record(QStringLiteral("collectingEventsChanged(%1|%2)").arg(total).arg(received));
        });
        const std::pair<const char*, void (Carrier::*)()> plain[] = {
            {"uploadDashboardWidgetDataChanged", &Carrier::uploadDashboardWidgetDataChanged},
            {"peopleInsideDashboardWidgetDataChanged", &Carrier::peopleInsideDashboardWidgetDataChanged},
            {"peopleOutsideDashboardWidgetDataChanged", &Carrier::peopleOutsideDashboardWidgetDataChanged},
            {"lastUploadDashboardWidgetDataChanged", &Carrier::lastUploadDashboardWidgetDataChanged},
            {"dashboardNotificationsChanged", &Carrier::dashboardNotificationsChanged},
            {"hasPendingChangesUpdated", &Carrier::hasPendingChangesUpdated},
            {"immediateUploadFailed", &Carrier::immediateUploadFailed},
            {"repositoryDataChanged", &Carrier::repositoryDataChanged},
            {"disastersChanged", &Carrier::disastersChanged},
        };
        for (const auto& [name, signal] : plain)
            QObject::connect(carrier, signal, &receiver, [this, name = QString::fromLatin1(name)] { record(name + "()"); });
    }
};

struct SignalCase
{
    const char* name;
    QJsonValue params;
    QString emitted; // empty: nothing is emitted
    const char* logged; // the warning or critical line, or nullptr
};

std::vector<SignalCase> signalCases()
{
    const char* broken = "Deserialization error in \"MonitorAPIService\" while handling signals.";
    std::vector<SignalCase> cases = {
        {"eventsReceived", QJsonObject{{"mayHaveAlerts", true}, {"polledEventIds", QJsonArray()}, {"pushedEventIds", QJsonArray{1, 2}}},
         "eventsReceived(1,2||true)", nullptr},
        {"eventsReceived", QJsonValue(QJsonValue::Undefined), "eventsReceived(||false)", nullptr},
        {"eventsReceived", QJsonObject{{"mayHaveAlerts", 1}}, {}, broken},
        {"collectingEventsChanged", QJsonObject{{"received", 4}, {"total", 10}}, "collectingEventsChanged(10|4)", nullptr},
        {"collectingEventsChanged", QJsonObject{{"total", "ten"}}, {}, broken},
        {"EventsReceived", QJsonObject(), {}, "No signal with name \"EventsReceived\" is present in \"MonitorAPIService\""},
    };
    for (const char* plain : {"uploadDashboardWidgetDataChanged", "peopleInsideDashboardWidgetDataChanged",
                              "peopleOutsideDashboardWidgetDataChanged", "lastUploadDashboardWidgetDataChanged",
                              "dashboardNotificationsChanged", "hasPendingChangesUpdated", "immediateUploadFailed",
                              "repositoryDataChanged", "disastersChanged"})
        cases.push_back({plain, QJsonObject{{"anything", QJsonArray{1}}}, QString::fromLatin1(plain) + "()", nullptr});
    return cases;
}

} // namespace groupm_push_test

using namespace groupm_push_test;

class MonitorPushTest : public groupm_test::GroupMFixture
{
};

TEST_F(MonitorPushTest, PushedSignalsAreReemittedOnTheCarrier)
{
    openPushChannel();
    for (const SignalCase& row : signalCases()) {
        SCOPED_TRACE(row.name);
        CarrierRecorder recorder(monitor->meta());
        checkPushedSignal(recorder, QStringLiteral("MonitorAPIService"), row.name, row.params, row.emitted, row.logged);
    }
}

// Upload results reach the callback of publishCards and recycleCards; it is filed before the call
// goes out, stays when the call fails, and its clean-up tells the server once.
TEST_F(MonitorPushTest, UploadCallbacksAreDeliveredAndRemovedOnce)
{
    openPushChannel();
    QObject context;
    std::mutex mutex;
    QList<common::UploadRequestResult> results;
    std::atomic<bool> onGui{true};
    const QUuid token = QUuid::createUuid();
    auto callback = std::make_shared<common::Callback<common::UploadRequestResult>>(
        [&](common::UploadRequestResult result) {
            std::lock_guard<std::mutex> lock(mutex);
            results << result;
            onGui = onGui && orvane::test::onGuiThread();
        },
        token, &context);

    server.addAnswer(QStringLiteral("MonitorAPIService/publishCards"), Answer::failure(5, QStringLiteral("refused")));
    EXPECT_FALSE(finishes(monitor->publishCards(std::make_shared<common::DataSet>(), common::CallerContext(), true, callback)));

    server.pushCallback(token.toString(), QStringLiteral("Finished"), QStringLiteral("common::UploadRequestResult"));
    ASSERT_TRUE(remote_test::waitUntil([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return !results.isEmpty();
    }));
    EXPECT_EQ(results, QList<common::UploadRequestResult>{common::UploadRequestResult::Finished});
    EXPECT_TRUE(onGui.load());

    callback->doCleanup();
    callback->doCleanup();
    ASSERT_TRUE(server.waitForRequestCount(QStringLiteral("MonitorAPIService/_removeCallback"), 1));
    settle();
    EXPECT_EQ(removals(QStringLiteral("MonitorAPIService")), 1);
    EXPECT_EQ(compactJson(server.requestsFor(QStringLiteral("MonitorAPIService/_removeCallback")).first().body),
              "{\"callback\":\"" + token.toString().toUtf8() + "\"}");
}

// Licence-plate results arrive as an optional record: a result, or nothing when the push has none.
TEST_F(MonitorPushTest, LicencePlateResultsArriveAsOptionalRecords)
{
    openPushChannel();
    QObject context;
    std::mutex mutex;
    QStringList seen;
    const QUuid token = QUuid::createUuid();
    auto callback = std::make_shared<common::Callback<std::experimental::optional<common::LPRResult>>>(
        [&](std::experimental::optional<common::LPRResult> result) {
            std::lock_guard<std::mutex> lock(mutex);
            seen << (result ? QStringLiteral("%1/%2/%3").arg(result->lprId_).arg(result->lprChannel_).arg(result->licensePlate_)
                            : QStringLiteral("none"));
        },
        token, &context);
    server.addAnswer(QStringLiteral("MonitorAPIService/startLicensePlateRecognition"), Answer::ok());
    ASSERT_TRUE(finishes(monitor->startLicensePlateRecognition(1, 2, {}, callback)));

    const QString type = QStringLiteral("sqnd::optional<common::LPRResult>");
    server.pushCallback(token.toString(), QJsonObject{{"licensePlate", "ABC-123"}, {"lprId", 1}, {"lprChannel", 2}}, type);
    server.pushCallback(token.toString(), QJsonValue(QJsonValue::Undefined), type);
    ASSERT_TRUE(remote_test::waitUntil([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return seen.size() == 2;
    }));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("1/2/ABC-123"), QStringLiteral("none")}));

    // Another payload type is no licence-plate result.
    orvane::test::LogCapture capture;
    server.pushCallback(token.toString(), 5, QStringLiteral("int"));
    EXPECT_TRUE(capture.waitFor(QStringLiteral("No callback with type \"int\" is defined in \"MonitorAPIService\"")));

    // A callback the server dropped is forgotten without telling it back.
    server.pushCallbackRemoved(token.toString());
    ASSERT_TRUE(capture.waitFor(QStringLiteral("Callback removed in MonitorAPIService")));
    callback->doCleanup();
    settle();
    EXPECT_EQ(removals(QStringLiteral("MonitorAPIService")), 0);
}

// The mobile service knows no signal and no callback, and registers none.
TEST_F(MonitorPushTest, TheMobileServiceRelaysNothing)
{
    openPushChannel();
    orvane::test::LogCapture capture;
    server.pushSignal(QStringLiteral("eventsReceived"), QJsonObject(), QString(), QStringLiteral("MobileAPIService"));
    EXPECT_TRUE(capture.waitFor(QStringLiteral("No signal with name \"eventsReceived\" is present in \"MobileAPIService\"")));
    mobile->onCallbackInvoked(QStringLiteral(
        "{\"callback\":{\"signalName\":\"{aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee}\",\"params\":\"Finished\","
        "\"typeInfo\":\"common::UploadRequestResult\"}}"));
    EXPECT_EQ(capture.count(QStringLiteral(
                  "No callback with type \"common::UploadRequestResult\" is defined in \"MobileAPIService\"")),
              1);
    EXPECT_EQ(removals(QStringLiteral("MobileAPIService")), 0);
}

// A stopped call names the request id of its start line in its dispatch and cancellation lines;
// stopped before it started, it names the null id.
TEST_F(MonitorPushTest, StoppedCallsLogTheirRequestId)
{
    struct Stop
    {
        const char* label;
        QString key;
        std::function<std::shared_ptr<AsyncTask>()> call;
        bool byTimeout;
        QString dispatchText;
    };
    const std::vector<Stop> stops = {
        {"monitor, cancelled", QStringLiteral("MonitorAPIService/getLastEvents"),
         [this] { return monitor->getLastEvents({}, {}, {}, true, {}, {}, {}, {}, {}, {}, {}); }, false,
         QStringLiteral("Dispatching cancellation of MonitorAPIService::getLastEvents - Request ID:")},
        {"mobile, timed out", QStringLiteral("MobileAPIService/getDictionary"),
         [this] { return mobile->getDictionary(QStringLiteral("hu"), {}); }, true,
         QStringLiteral("Dispatching timeout of MobileAPIService::getDictionary - Request ID:")},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.label);
        log.clear();
        server.addAnswer(stop.key, Answer::ok(QJsonObject()).withDelay(3000));
        const auto task = stop.call();
        if (stop.byTimeout)
            task->setTimeout(300);
        task->runUnmanaged();
        ASSERT_TRUE(server.waitForRequest(stop.key).has_value());
        if (!stop.byTimeout)
            task->cancel();
        ASSERT_TRUE(log.waitFor(QStringLiteral("Request has been canceled. Request ID:")));
        const QStringList started = linesWith(QStringLiteral("Starting remote call: ") + stop.key.section('/', 0, 0)
                                              + "::" + stop.key.section('/', 1));
        ASSERT_EQ(started.size(), 1);
        const QString id = requestIdIn(started.first());
        EXPECT_FALSE(QUuid(id.mid(6, 38)).isNull()) << id.toStdString();
        EXPECT_EQ(requestIdIn(linesWith(stop.dispatchText).value(0)), id);
        EXPECT_EQ(requestIdIn(linesWith(QStringLiteral("Request has been canceled. Request ID:")).value(0)), id);
    }

    log.clear();
    const auto early = monitor->deleteSurvellianceProfile(1, {});
    early->runUnmanaged();
    early->cancel();
    ASSERT_TRUE(log.waitFor(QStringLiteral("Dispatching cancellation of MonitorAPIService::deleteSurvellianceProfile - Request ID:")));
    EXPECT_EQ(requestIdIn(linesWith(QStringLiteral("Dispatching cancellation of")).value(0)),
              QStringLiteral("QUuid({00000000-0000-0000-0000-000000000000})"));
}
