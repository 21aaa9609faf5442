#include "tests/remote/groupm/GroupMFixture.h"
#include "tests/remote/groupm/ResultText.h"

#include "libs/common/APIException.h"
#include "libs/entity/Door.h"

#include <QJsonDocument>

#include <functional>
#include <vector>

// Every remote method of the monitor and mobile services against the fake server: the path it
// reaches, its body with the least and with every argument given (members, order, omissions), and
// the result its task delivers from a reply.
namespace groupm_methods_test {

using namespace groupm_test;
using groupm_test::describe;
namespace common = orvane::common;
namespace db = orvane::db;
using Monitor = common::IMonitorAPIService;
using Mobile = common::IMobileAPIService;

using proxy_group_test::Call;
using proxy_group_test::untyped;

template<class T>
Call typed(const std::shared_ptr<AsyncFunction<T>>& task)
{
    return {task, [task] { return describe(task->getResult()); }};
}

struct Clients
{
    Monitor& monitor;
    Mobile& mobile;
};

using MethodCase = proxy_group_test::MethodCase<Clients>;

// Values the full calls send.
common::CallerContext context()
{
    common::CallerContext c;
    c.companyId_ = 3; // never travels
    return c;
}
const QDateTime t1(QDate(2024, 1, 2), QTime(3, 4, 5, 6));
const QDateTime t2(QDate(2024, 2, 3), QTime(4, 5, 6, 7));
const QDate d1(2024, 1, 2);
const QDate d2(2024, 2, 3);
const QUuid sentToken(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
const QUuid callbackToken(QStringLiteral("{aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee}"));

std::shared_ptr<common::DataSet> sentSet()
{
    auto set = std::make_shared<common::DataSet>();
    set->setToken(sentToken);
    return set;
}
common::ExportFormats formats()
{
    common::ExportFormats f;
    f.language_ = QStringLiteral("hu");
    return f;
}
common::XlsxExportTheme theme()
{
    common::XlsxExportTheme t;
    t.productName_ = QStringLiteral("Orvane");
    return t;
}
const QList<db::EventCode> codes{static_cast<db::EventCode>(2), static_cast<db::EventCode>(1)};
const QList<db::CardTypeFunction> functions{static_cast<db::CardTypeFunction>(3)};
const auto uploadCallback = std::make_shared<common::Callback<common::UploadRequestResult>>(
    [](common::UploadRequestResult) {}, callbackToken, nullptr);
const auto lprCallback = std::make_shared<common::Callback<std::experimental::optional<common::LPRResult>>>(
    [](std::experimental::optional<common::LPRResult>) {}, callbackToken, nullptr);
const QList<db::EventQuery::getProjectionForEventListOrdering> eventOrder{
    db::EventQuery::getProjectionForEventListOrdering(QStringLiteral("event_acuTimestamp_Descending"))};
const QList<db::UserQuery::getProjectionForPersonLocationOrdering> personOrder{
    db::UserQuery::getProjectionForPersonLocationOrdering::user_displayName_Ascending};
const QList<db::EventQuery::getProjectionForTruckEventsOrdering> truckOrder{
    db::EventQuery::getProjectionForTruckEventsOrdering::event_userName_Ascending,
    db::EventQuery::getProjectionForTruckEventsOrdering::event_acuTimestamp_Descending};
const common::OptionalLimit limit = QPair<int, int>(0, 50);

// The expected text with the shared forms filled in.
QByteArray expand(QByteArray text)
{
    const QByteArray callback = "{\"polymorphic_id\":1073741824,\"ptr_wrapper\":{\"id\":%ID,\"data\":{\"token\":\""
                                + callbackToken.toString().toUtf8() + "\"}}}";
    text.replace("$DS", written(sentSet()));
    text.replace("$FORMATS", written(formats()));
    text.replace("$THEME", written(theme()));
    text.replace("$CODES", written(codes));
    text.replace("$FUNCTIONS", written(functions));
    text.replace("$DIR", written(static_cast<db::DoorReaderRelationDirection>(1)));
    text.replace("$STATUS", written(static_cast<db::UploadLogStatus>(2)));
    text.replace("$CB1", QByteArray(callback).replace("%ID", "2147483649"));
    text.replace("$CB2", QByteArray(callback).replace("%ID", "2147483650"));
    text.replace("$T1", "\"2024-01-02 03:04:05.006\"");
    text.replace("$T2", "\"2024-02-03 04:05:06.007\"");
    return text;
}

// Reply data by result type.
const QByteArray replySet = "{\"polymorphic_id\":1073741824,\"ptr_wrapper\":{\"id\":2147483649,\"data\":{\"token\":"
                            "\"{99999999-8888-7777-6666-555555555555}\",\"entities\":{},\"relations\":{}}}}";
const QByteArray replyFile = "{\"name\":\"events.xlsx\",\"language\":\"hu\",\"data\":\"AAEC\",\"metaData\":{}}";
const QByteArray replyEvents =
    "[{\"doorName\":\"Front\",\"id\":11,\"unknownMember\":{\"x\":[1]},\"code\":20,\"severity\":\"Critical\",\"activityCode\":7}]";
const QByteArray eventsShown = "11/20/2/Front/7";
const QByteArray replyVariants = "{\"user_count\":{\"type\":\"int\",\"value\":4}}";

using DS = std::shared_ptr<common::DataSet>;
using DataSetByContext = std::shared_ptr<AsyncFunction<DS>> (Monitor::*)(common::CallerContext);
using VoidByContext = std::shared_ptr<AsyncTask> (Monitor::*)(common::CallerContext);
using DataSetByProfile = std::shared_ptr<AsyncFunction<DS>> (Monitor::*)(std::experimental::optional<int>,
                                                                        common::CallerContext);
using VoidBySet = std::shared_ptr<AsyncTask> (Monitor::*)(DS, common::CallerContext);
using VoidByDoor = std::shared_ptr<AsyncTask> (Monitor::*)(int, common::CallerContext);
using VariantsByContext = std::shared_ptr<AsyncFunction<QVariantMap>> (Monitor::*)(common::CallerContext);
using EventsQuery = std::shared_ptr<AsyncFunction<QList<common::EventProjection>>> (Monitor::*)(
    std::experimental::optional<int>, common::CallerContext, QList<int>, bool, QDateTime, QDateTime, QList<int>,
    QList<int>, QList<int>, QList<int>, common::OptionalLimit);

QString monitorKey(const char* method)
{
    return QStringLiteral("MonitorAPIService/") + QLatin1String(method);
}

std::vector<MethodCase> monitorCases()
{
    const QByteArray ctx = "{\"context\":\"\"}";
    std::vector<MethodCase> cases;

    // Loads that take the caller context alone.
    const std::pair<const char*, DataSetByContext> contextLoads[] = {
        {"getDataForMonitoringPage", &Monitor::getDataForMonitoringPage},
        {"getDataForDailyActivitiesDialog", &Monitor::getDataForDailyActivitiesDialog},
        {"getDataForDoorsAndMapsPage", &Monitor::getDataForDoorsAndMapsPage},
        {"getDataForPersonLocationPage", &Monitor::getDataForPersonLocationPage},
        {"getDataForChangeLocationDialog", &Monitor::getDataForChangeLocationDialog},
        {"getDataForSurveillancePage", &Monitor::getDataForSurveillancePage},
        {"getDataForManualEvacuationDialog", &Monitor::getDataForManualEvacuationDialog},
    };
    for (const auto& [name, method] : contextLoads)
        cases.push_back({monitorKey(name), [m = method](Clients& c) { return typed((c.monitor.*m)(context())); }, ctx,
                         nullptr, {}, replySet, {}});
    const std::pair<const char*, VoidByContext> contextCommands[] = {
        {"resetAllLocations", &Monitor::resetAllLocations},
        {"adjustAutoDropoutScheduledTask", &Monitor::adjustAutoDropoutScheduledTask},
        {"deleteOldMovementEvents", &Monitor::deleteOldMovementEvents},
    };
    for (const auto& [name, method] : contextCommands)
        cases.push_back({monitorKey(name), [m = method](Clients& c) { return untyped((c.monitor.*m)(context())); }, ctx,
                         nullptr, {}, {}, {}});
    // Loads of a profile, a new one without "profileId".
    const std::pair<const char*, DataSetByProfile> profileLoads[] = {
        {"getDataForMonitorProfileDialog", &Monitor::getDataForMonitorProfileDialog},
        {"getDataForMonitoringWidget", &Monitor::getDataForMonitoringWidget},
        {"getDataForPinnedDoors", &Monitor::getDataForPinnedDoors},
        {"getDataForLocationProfileDialog", &Monitor::getDataForLocationProfileDialog},
        {"getDataForSurveillanceProfileDialog", &Monitor::getDataForSurveillanceProfileDialog},
        {"getDataForTemporaryCardDialog", &Monitor::getDataForTemporaryCardDialog},
    };
    for (const auto& [name, method] : profileLoads) {
        const QByteArray member = QByteArray(name) == "getDataForTemporaryCardDialog" ? "userId" : "profileId";
        cases.push_back({monitorKey(name), [m = method](Clients& c) { return typed((c.monitor.*m)({}, context())); },
                         ctx, [m = method](Clients& c) { return typed((c.monitor.*m)(0, context())); },
                         "{\"" + member + "\":0,\"context\":\"\"}", replySet, {}});
    }
    // Saves hand their change set over and send it first.
    const std::pair<const char*, VoidBySet> saves[] = {
        {"saveDataForMonitorProfileDialog", &Monitor::saveDataForMonitorProfileDialog},
        {"saveDataForDailyActivityExportDialog", &Monitor::saveDataForDailyActivityExportDialog},
        {"saveDataForMapEditorWidget", &Monitor::saveDataForMapEditorWidget},
        {"deleteMap", &Monitor::deleteMap},
        {"saveDataForLocationProfileDialog", &Monitor::saveDataForLocationProfileDialog},
        {"saveDataForSurveillanceProfileDialog", &Monitor::saveDataForSurveillanceProfileDialog},
    };
    for (const auto& [name, method] : saves)
        cases.push_back({monitorKey(name),
                         [m = method](Clients& c) { return untyped((c.monitor.*m)(sentSet(), context())); },
                         expand("{\"modifiedData\":$DS,\"context\":\"\"}"), nullptr, {}, {}, {}});
    // Commands on one door or profile.
    struct ById
    {
        const char* name;
        VoidByDoor method;
        QByteArray member;
    };
    const ById byId[] = {
        {"removeMonitorProfile", &Monitor::removeMonitorProfile, "profileId"},
        {"deleteLocationProfile", &Monitor::deleteLocationProfile, "profileId"},
        {"deleteSurvellianceProfile", &Monitor::deleteSurvellianceProfile, "profileId"},
        {"openPermanently", &Monitor::openPermanently, "doorId"},
        {"closePermanently", &Monitor::closePermanently, "doorId"},
        {"useDoorProfile", &Monitor::useDoorProfile, "doorId"},
    };
    for (const ById& row : byId)
        cases.push_back({monitorKey(row.name), [m = row.method](Clients& c) { return untyped((c.monitor.*m)(-4, context())); },
                         "{\"" + row.member + "\":-4,\"context\":\"\"}", nullptr, {}, {}, {}});
    // The dashboard's collapsed views.
    const std::pair<const char*, VariantsByContext> collapsed[] = {
        {"getDataForCollapsedUploadDashboardWidget", &Monitor::getDataForCollapsedUploadDashboardWidget},
        {"getDataForCollapsedPeopleInsideDashboardWidget", &Monitor::getDataForCollapsedPeopleInsideDashboardWidget},
        {"getDataForCollapsedPeopleOutsideDashboardWidget", &Monitor::getDataForCollapsedPeopleOutsideDashboardWidget},
        {"getDataForCollapsedLastUploadDashboardWidget", &Monitor::getDataForCollapsedLastUploadDashboardWidget},
        {"getDataForCollapsedPeopleInsideSummaryDashboardWidget",
         &Monitor::getDataForCollapsedPeopleInsideSummaryDashboardWidget},
    };
    for (const auto& [name, method] : collapsed)
        cases.push_back({monitorKey(name), [m = method](Clients& c) { return typed((c.monitor.*m)(context())); }, ctx,
                         nullptr, {}, replyVariants, {}});
    // The last events and alerts share their arguments.
    const std::pair<const char*, EventsQuery> eventQueries[] = {
        {"getLastEvents", &Monitor::getLastEvents},
        {"getLastAlerts", &Monitor::getLastAlerts},
    };
    for (const auto& [name, method] : eventQueries)
        cases.push_back({monitorKey(name),
                         [m = method](Clients& c) {
                             return typed((c.monitor.*m)({}, context(), {}, true, {}, {}, {}, {}, {}, {}, {}));
                         },
                         ctx,
                         [m = method](Clients& c) {
                             return typed((c.monitor.*m)(5, context(), {1}, false, t1, t2, {5, 7}, {8}, {9}, {10}, limit));
                         },
                         expand("{\"profileId\":5,\"context\":\"\",\"eventIds\":[1],\"showSystemEvents\":false,"
                                "\"fromAcuDateTime\":$T1,\"fromServerDateTime\":$T2,\"doorIds\":[5,7],\"readerIds\":[8],"
                                "\"terminalIds\":[9],\"userIds\":[10],\"limit\":{\"first\":0,\"second\":50}}"),
                         replyEvents, eventsShown});

    const auto add = [&cases](const char* name, std::function<Call(Clients&)> minimal, QByteArray minimalBody,
                              std::function<Call(Clients&)> full, QByteArray fullBody, QByteArray reply,
                              QByteArray result = {}) {
        cases.push_back({monitorKey(name), std::move(minimal), expand(minimalBody), std::move(full), expand(fullBody),
                         expand(reply), expand(result)});
    };
    add("getDataForAlertsManager",
        [](Clients& c) { return typed(c.monitor.getDataForAlertsManager(context(), {}, {}, true, {}, {})); }, "{\"context\":\"\"}",
        [](Clients& c) { return typed(c.monitor.getDataForAlertsManager(context(), 2, {3}, false, t1, {})); },
        "{\"context\":\"\",\"profileId\":2,\"eventIds\":[3],\"showSystemEvents\":false,\"fromAcuDateTime\":$T1}",
        "{\"doorStatuses\":{\"4\":{\"id\":4,\"fields\":{}}},\"eventProjection\":" + replyEvents + ",\"alertData\":" + replySet + "}",
        "{99999999-8888-7777-6666-555555555555}/" + eventsShown + "/4:4");
    add("getLastEventsByCode",
        [](Clients& c) { return typed(c.monitor.getLastEventsByCode(context(), {}, {}, true, {}, {}, {}, {}, {}, {}, {})); },
        "{\"context\":\"\",\"eventCodes\":[]}",
        [](Clients& c) {
            return typed(c.monitor.getLastEventsByCode(context(), {6}, {1}, false, {}, t2, {}, {}, {}, {2}, limit));
        },
        "{\"context\":\"\",\"eventCodes\":[6],\"eventIds\":[1],\"showSystemEvents\":false,\"fromServerDateTime\":$T2,"
        "\"userIds\":[2],\"limit\":{\"first\":0,\"second\":50}}",
        replyEvents, eventsShown);
    add("getCamerasForDoor", [](Clients& c) { return typed(c.monitor.getCamerasForDoor(0, false, context())); },
        "{\"doorId\":0,\"onlyIfShowOnAlert\":false,\"context\":\"\"}", nullptr, {},
        "{\"1\":{\"second\":\"rtsp://cam\",\"first\":\"Front\"}}", "1:Front/rtsp://cam");
    add("getDataForAlertViewer", [](Clients& c) { return typed(c.monitor.getDataForAlertViewer({}, context())); },
        "{\"doorIds\":[],\"context\":\"\"}", nullptr, {}, replySet);
    add("getLocationOfPeople", [](Clients& c) { return typed(c.monitor.getLocationOfPeople({})); }, "{}",
        [](Clients& c) { return typed(c.monitor.getLocationOfPeople(t1)); }, "{\"lastVersion\":$T1}",
        "[{\"userId\":4,\"zoneId\":9,\"lastUpdated\":\"2024-01-02 03:04:05.006\"}]", "4/9/2024-01-02T03:04:05.006");
    add("getCollectingEvents", [](Clients& c) { return typed(c.monitor.getCollectingEvents()); }, "{}", nullptr, {},
        "{\"first\":3,\"second\":9}");
    add("getDataForEventListPage",
        [](Clients& c) {
            return typed(c.monitor.getDataForEventListPage({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, context(),
                                                           true, true, true, {}, {}, false));
        },
        "{\"dateFrom\":\"\",\"dateTo\":\"\",\"codes\":[],\"zoneIds\":[],\"doorIds\":[],\"readerIds\":[],\"terminalIds\":[],"
        "\"userIds\":[],\"accessGroupIds\":[],\"departmentIds\":[],\"guestTypeIds\":[],\"context\":\"\"}",
        [](Clients& c) {
            return typed(c.monitor.getDataForEventListPage(t1, t2, codes, true, false, {1}, {2}, {3}, {4}, {5}, {6}, {7},
                                                           {8}, context(), false, false, false, limit, eventOrder, true));
        },
        "{\"dateFrom\":$T1,\"dateTo\":$T2,\"codes\":$CODES,\"isWithRecordings\":true,\"isAlert\":false,\"zoneIds\":[1],"
        "\"doorIds\":[2],\"readerIds\":[3],\"terminalIds\":[4],\"userIds\":[5],\"accessGroupIds\":[6],"
        "\"departmentIds\":[7],\"guestTypeIds\":[8],\"context\":\"\",\"showNullAccessGroup\":false,"
        "\"showNullDepartment\":false,\"showSystemEvents\":false,\"limit\":{\"first\":0,\"second\":50},"
        "\"order\":[\"event_acuTimestamp_Descending\"],\"includeFilterData\":true}",
        "{\"deletedVideos\":[5],\"projection\":[{\"event_id\":1}],\"totalCount\":2,\"dataSet\":{\"token\":"
        "\"{99999999-8888-7777-6666-555555555555}\",\"entities\":{},\"relations\":{}}}",
        "{99999999-8888-7777-6666-555555555555}/2/1/[5]");
    add("exportEventListPage",
        [](Clients& c) {
            return typed(c.monitor.exportEventListPage(formats(), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, theme(),
                                                       context(), true, true, true, {}));
        },
        "{\"formats\":$FORMATS,\"dateFrom\":\"\",\"dateTo\":\"\",\"codes\":[],\"zoneIds\":[],\"doorIds\":[],"
        "\"readerIds\":[],\"terminalIds\":[],\"userIds\":[],\"accessGroupIds\":[],\"departmentIds\":[],"
        "\"guestTypeIds\":[],\"theme\":$THEME,\"context\":\"\"}",
        [](Clients& c) {
            return typed(c.monitor.exportEventListPage(formats(), t1, t2, codes, true, {1}, {}, {}, {}, {}, {}, {}, {},
                                                       theme(), context(), false, true, false, eventOrder));
        },
        "{\"formats\":$FORMATS,\"dateFrom\":$T1,\"dateTo\":$T2,\"codes\":$CODES,\"isAlert\":true,\"zoneIds\":[1],"
        "\"doorIds\":[],\"readerIds\":[],\"terminalIds\":[],\"userIds\":[],\"accessGroupIds\":[],\"departmentIds\":[],"
        "\"guestTypeIds\":[],\"theme\":$THEME,\"context\":\"\",\"showNullAccessGroup\":false,"
        "\"showSystemEvents\":false,\"order\":[\"event_acuTimestamp_Descending\"]}",
        replyFile);
    add("exportDailyActivities",
        [](Clients& c) { return typed(c.monitor.exportDailyActivities(formats(), {}, {}, {}, theme(), context(), false)); },
        "{\"formats\":$FORMATS,\"dateFrom\":\"\",\"dateTo\":\"\",\"userIds\":[],\"theme\":$THEME,\"context\":\"\","
        "\"tabbedDocument\":false}",
        [](Clients& c) { return typed(c.monitor.exportDailyActivities(formats(), d1, d2, {4}, theme(), context(), true)); },
        "{\"formats\":$FORMATS,\"dateFrom\":\"2024-01-02\",\"dateTo\":\"2024-02-03\",\"userIds\":[4],\"theme\":$THEME,"
        "\"context\":\"\",\"tabbedDocument\":true}",
        replyFile);
    add("getDataForDoorListTabPage", [](Clients& c) { return typed(c.monitor.getDataForDoorListTabPage(false, context(), {})); },
        "{\"needsPrivileges\":false,\"context\":\"\"}",
        [](Clients& c) { return typed(c.monitor.getDataForDoorListTabPage(true, context(), 0)); },
        "{\"needsPrivileges\":true,\"context\":\"\",\"doorId\":0}", replySet);
    add("getDataForDoorDatasheet", [](Clients& c) { return typed(c.monitor.getDataForDoorDatasheet(true, context(), 8)); },
        "{\"needsPrivileges\":true,\"context\":\"\",\"doorId\":8}", nullptr, {}, replySet);
    add("getDataForMapEditorWidget", [](Clients& c) { return typed(c.monitor.getDataForMapEditorWidget(context(), {})); },
        "{\"context\":\"\"}", [](Clients& c) { return typed(c.monitor.getDataForMapEditorWidget(context(), 6)); },
        "{\"context\":\"\",\"mapId\":6}", replySet);
    add("getDataForObservationWidget",
        [](Clients& c) {
            return typed(c.monitor.getDataForObservationWidget(1, {}, {}, {}, {}, {}, {}, {}, context(), true, true, true,
                                                               true, true, false, {}, {}, false));
        },
        "{\"profileId\":1,\"readerIds\":[],\"terminalIds\":[],\"zoneIds\":[],\"userIds\":[],\"accessGroupIds\":[],"
        "\"departmentIds\":[],\"guestTypeIds\":[],\"context\":\"\"}",
        [](Clients& c) {
            return typed(c.monitor.getDataForObservationWidget(1, {2}, {}, {}, {}, {}, {}, {3}, context(), false, true,
                                                               false, false, true, true, limit, personOrder, true));
        },
        "{\"profileId\":1,\"readerIds\":[2],\"terminalIds\":[],\"zoneIds\":[],\"userIds\":[],\"accessGroupIds\":[],"
        "\"departmentIds\":[],\"guestTypeIds\":[3],\"context\":\"\",\"showNullAccessGroup\":false,"
        "\"showUnknownLocation\":false,\"showInside\":false,\"showUsersOfOtherCompanies\":true,"
        "\"limit\":{\"first\":0,\"second\":50},\"order\":[\"user_displayName_Ascending\"],\"includeFilterData\":true}",
        "{\"totalCount\":1,\"projection\":[{\"user_lastLocation_updated\":\"2024-01-02 03:04:05\",\"user_id\":7}]}",
        "no set/1/1/7");
    add("getDataForHeadcounts", [](Clients& c) { return typed(c.monitor.getDataForHeadcounts(context())); },
        "{\"context\":\"\"}", nullptr, {},
        "{\"projection\":[" + replyVariants + "],\"totalCount\":1}", "no set/1/1/[" + replyVariants + "]");
    add("getDataForPublishedCardsTab", [](Clients& c) { return typed(c.monitor.getDataForPublishedCardsTab({}, context())); },
        "{\"functions\":[],\"context\":\"\"}",
        [](Clients& c) { return typed(c.monitor.getDataForPublishedCardsTab(functions, context())); },
        "{\"functions\":$FUNCTIONS,\"context\":\"\"}", replySet);
    add("publishCards", [](Clients& c) { return typed(c.monitor.publishCards(sentSet(), context(), false, nullptr)); },
        "{\"modifiedData\":$DS,\"context\":\"\"}",
        [](Clients& c) { return typed(c.monitor.publishCards(sentSet(), context(), true, uploadCallback)); },
        "{\"modifiedData\":$DS,\"context\":\"\",\"autoUpload\":true,\"callback\":$CB2}", "[4]");
    add("recycleCards", [](Clients& c) { return untyped(c.monitor.recycleCards({}, context(), false, nullptr)); },
        "{\"cardIds\":[],\"context\":\"\"}",
        [](Clients& c) { return untyped(c.monitor.recycleCards({1, 2}, context(), true, uploadCallback)); },
        "{\"cardIds\":[1,2],\"context\":\"\",\"autoUpload\":true,\"callback\":$CB1}", {});
    add("remoteOpen", [](Clients& c) { return typed(c.monitor.remoteOpen(3, context(), {})); },
        "{\"doorId\":3,\"context\":\"\"}", [](Clients& c) { return typed(c.monitor.remoteOpen(3, context(), -1)); },
        "{\"doorId\":3,\"context\":\"\",\"direction\":-1}", "true");
    add("remoteClose", [](Clients& c) { return typed(c.monitor.remoteClose(3, context())); },
        "{\"doorId\":3,\"context\":\"\"}", nullptr, {}, "false");
    add("resetLocation", [](Clients& c) { return untyped(c.monitor.resetLocation({}, context())); },
        "{\"userIds\":[],\"context\":\"\"}", nullptr, {}, {});
    add("resetLocationToOutside", [](Clients& c) { return untyped(c.monitor.resetLocationToOutside({1}, {}, context())); },
        "{\"userIds\":[1],\"context\":\"\"}",
        [](Clients& c) { return untyped(c.monitor.resetLocationToOutside({1}, 2, context())); },
        "{\"userIds\":[1],\"readerId\":2,\"context\":\"\"}", {});
    add("resetLocationToInside",
        [](Clients& c) { return untyped(c.monitor.resetLocationToInside({1}, {}, {}, 0, context())); },
        "{\"userIds\":[1],\"zoneId\":0,\"context\":\"\"}",
        [](Clients& c) { return untyped(c.monitor.resetLocationToInside({1}, 2, 3, 4, context())); },
        "{\"userIds\":[1],\"readerId\":2,\"terminalId\":3,\"zoneId\":4,\"context\":\"\"}", {});
    add("remoteMasterlock", [](Clients& c) { return untyped(c.monitor.remoteMasterlock(5, {}, false, context())); },
        "{\"doorId\":5,\"activate\":false,\"context\":\"\"}",
        [](Clients& c) {
            return untyped(c.monitor.remoteMasterlock(5, static_cast<db::DoorReaderRelationDirection>(1), true, context()));
        },
        "{\"doorId\":5,\"dir\":$DIR,\"activate\":true,\"context\":\"\"}", {});
    add("exportPersonLocations",
        [](Clients& c) {
            return typed(c.monitor.exportPersonLocations(formats(), 1, {}, {}, {}, {}, {}, {}, {}, context(), true, true,
                                                         true, true, true, false, {}));
        },
        "{\"formats\":$FORMATS,\"profileId\":1,\"readerIds\":[],\"terminalIds\":[],\"zoneIds\":[],\"userIds\":[],"
        "\"accessGroupIds\":[],\"departmentIds\":[],\"guestTypeIds\":[],\"context\":\"\"}",
        [](Clients& c) {
            return typed(c.monitor.exportPersonLocations(formats(), 1, {}, {}, {9}, {}, {}, {}, {}, context(), true,
                                                         false, true, false, true, false, personOrder));
        },
        "{\"formats\":$FORMATS,\"profileId\":1,\"readerIds\":[],\"terminalIds\":[],\"zoneIds\":[9],\"userIds\":[],"
        "\"accessGroupIds\":[],\"departmentIds\":[],\"guestTypeIds\":[],\"context\":\"\",\"showNullDepartment\":false,"
        "\"showInside\":false,\"order\":[\"user_displayName_Ascending\"]}",
        replyFile);
    add("getAcusStatus", [](Clients& c) { return typed(c.monitor.getAcusStatus({}, {})); }, "{\"acuIds\":[]}",
        [](Clients& c) { return typed(c.monitor.getAcusStatus({5}, t1)); }, "{\"acuIds\":[5],\"lastState\":$T1}",
        "{\"5\":{\"id\":5,\"fields\":{}},\"6\":{\"fields\":{},\"id\":16}}", "5:5,6:16");
    add("getDoorsStatus", [](Clients& c) { return typed(c.monitor.getDoorsStatus({}, {})); }, "{\"doorIds\":[]}",
        [](Clients& c) { return typed(c.monitor.getDoorsStatus({5}, t2)); }, "{\"doorIds\":[5],\"lastState\":$T2}",
        "{\"5\":{\"id\":5,\"fields\":{}}}", "5:5");
    add("getReadersStatus", [](Clients& c) { return typed(c.monitor.getReadersStatus({2}, {})); },
        "{\"readerIds\":[2]}", [](Clients& c) { return typed(c.monitor.getReadersStatus({}, t1)); },
        "{\"readerIds\":[],\"lastState\":$T1}", "{}", "");
    add("getFullDoorStatusData", [](Clients& c) { return typed(c.monitor.getFullDoorStatusData({}, {})); },
        "{\"doorIds\":[]}", [](Clients& c) { return typed(c.monitor.getFullDoorStatusData({3}, t1)); },
        "{\"doorIds\":[3],\"lastState\":$T1}",
        "[{\"door\":{\"polymorphic_id\":1073741824,\"ptr_wrapper\":{\"id\":2147483649,\"data\":{\"id\":3,\"fields\":{}}}},"
        "\"doorStatus\":{\"id\":3,\"fields\":{}},\"doorProfileRelations\":[],\"lastSetDoorProfile\":2}]",
        "3/3/0/2");
    add("getDataForExpandedPeopleInsideDashboardWidget",
        [](Clients& c) { return typed(c.monitor.getDataForExpandedPeopleInsideDashboardWidget(context())); },
        "{\"context\":\"\"}", nullptr, {},
        "[{\"key\":{\"polymorphic_id\":1073741824,\"ptr_wrapper\":{\"id\":2147483649,\"data\":{\"id\":7,\"fields\":{}}}},"
        "\"value\":{\"first\":\"2024-01-02 03:04:05.006\",\"second\":\"Lobby\"}}]",
        "7:2024-01-02T03:04:05.006/Lobby");
    add("getDataForExpandedPeopleOutsideDashboardWidget",
        [](Clients& c) { return typed(c.monitor.getDataForExpandedPeopleOutsideDashboardWidget(context())); },
        "{\"context\":\"\"}", nullptr, {}, "[]", "");
    add("getDataForExpandedLastUploadDashboardWidget",
        [](Clients& c) { return typed(c.monitor.getDataForExpandedLastUploadDashboardWidget(context())); },
        "{\"context\":\"\"}", nullptr, {},
        "{\"2024-01-02 13:04:05\":{\"first\":\"admin\",\"second\":$STATUS}}", "2024-01-02T13:04:05:admin/2");
    add("getDataForPendingUploadNotification",
        [](Clients& c) { return typed(c.monitor.getDataForPendingUploadNotification(context())); }, "{\"context\":\"\"}",
        nullptr, {}, "42");
    add("getDataForExpiredCardsNotification",
        [](Clients& c) { return typed(c.monitor.getDataForExpiredCardsNotification(context())); }, "{\"context\":\"\"}",
        nullptr, {}, "{\"first\":1,\"second\":2}");
    add("getDataForExpiredUsersNotification",
        [](Clients& c) { return typed(c.monitor.getDataForExpiredUsersNotification(context())); }, "{\"context\":\"\"}",
        nullptr, {}, "{\"first\":0,\"second\":5}");
    add("getDataForFirmwareUpgradeNotification",
        [](Clients& c) { return typed(c.monitor.getDataForFirmwareUpgradeNotification(context())); },
        "{\"context\":\"\"}", nullptr, {}, "{\"ACU\":2}", "ACU:2");
    add("getDataForAcuCommunicationNotification",
        [](Clients& c) { return typed(c.monitor.getDataForAcuCommunicationNotification(context())); },
        "{\"context\":\"\"}", nullptr, {}, "{\"Door\":1,\"ACU\":3}", "ACU:3,Door:1");
    add("getDataForSoftwareUpgradeNotification",
        [](Clients& c) { return typed(c.monitor.getDataForSoftwareUpgradeNotification(context())); },
        "{\"context\":\"\"}", nullptr, {}, "\"7.2.0\"");
    add("getDataForTutorialDashboardWidget",
        [](Clients& c) { return typed(c.monitor.getDataForTutorialDashboardWidget(context())); }, "{\"context\":\"\"}",
        nullptr, {}, "[{\"first\":\"DoorsAndMaps\",\"second\":\"Current\"},{\"first\":\"AccessMap\",\"second\":\"Skipped\"}]");
    add("getDataForStartDisasterPlanManuallyDialog",
        [](Clients& c) { return typed(c.monitor.getDataForStartDisasterPlanManuallyDialog(false, context())); },
        "{\"cancelling\":false,\"context\":\"\"}", nullptr, {}, replySet);
    add("getExecutingDisasterPlans", [](Clients& c) { return typed(c.monitor.getExecutingDisasterPlans()); }, "{}",
        nullptr, {}, replySet);
    add("startDisasterPlans", [](Clients& c) { return untyped(c.monitor.startDisasterPlans({}, context())); },
        "{\"disasterPlanIds\":[],\"context\":\"\"}", nullptr, {}, {});
    add("cancelDisasterPlans", [](Clients& c) { return untyped(c.monitor.cancelDisasterPlans({2}, {}, context())); },
        "{\"disasterPlanIds\":[2],\"comment\":\"\",\"context\":\"\"}", nullptr, {}, {});
    add("getDataForEvacuationPage", [](Clients& c) { return typed(c.monitor.getDataForEvacuationPage()); }, "{}",
        nullptr, {}, replySet);
    add("getDataForEvacuationWidget", [](Clients& c) { return typed(c.monitor.getDataForEvacuationWidget(-1, context())); },
        "{\"evacuationId\":-1,\"context\":\"\"}", nullptr, {}, replySet);
    add("getDiffDataForEvacuationWidget",
        [](Clients& c) { return typed(c.monitor.getDiffDataForEvacuationWidget(2, {}, context())); },
        "{\"evacuationId\":2,\"userLastLoactionsUpdated\":[],\"context\":\"\"}", nullptr, {}, replySet);
    add("getUpdatedDataForEvacuationPage",
        [](Clients& c) { return typed(c.monitor.getUpdatedDataForEvacuationPage(2, {3}, context())); },
        "{\"evacuationId\":2,\"userIds\":[3],\"context\":\"\"}", nullptr, {}, replySet);
    add("exportEvacuationReport",
        [](Clients& c) { return typed(c.monitor.exportEvacuationReport(2, {}, formats(), context())); },
        "{\"evacuationId\":2,\"userIds\":[],\"formats\":$FORMATS,\"context\":\"\"}", nullptr, {}, replyFile);
    add("startEvacuation", [](Clients& c) { return untyped(c.monitor.startEvacuation({}, context())); },
        "{\"evacuationAreaIds\":[],\"context\":\"\"}", nullptr, {}, {});
    add("cancelEvacuation", [](Clients& c) { return untyped(c.monitor.cancelEvacuation(2, {}, context())); },
        "{\"evacuationId\":2,\"comment\":\"\",\"context\":\"\"}", nullptr, {}, {});
    add("acknowledgeEvacuation", [](Clients& c) { return untyped(c.monitor.acknowledgeEvacuation(2, {}, context())); },
        "{\"evacuationId\":2,\"context\":\"\"}",
        [](Clients& c) { return untyped(c.monitor.acknowledgeEvacuation(2, QString(), context())); },
        "{\"evacuationId\":2,\"comment\":\"\",\"context\":\"\"}", {});
    add("resetAllLocationsToOutside",
        [](Clients& c) { return untyped(c.monitor.resetAllLocationsToOutside({}, context())); }, "{\"context\":\"\"}",
        [](Clients& c) { return untyped(c.monitor.resetAllLocationsToOutside(4, context())); },
        "{\"readerId\":4,\"context\":\"\"}", {});
    add("getDataForDvrHelper", [](Clients& c) { return typed(c.monitor.getDataForDvrHelper({1, 2}, context())); },
        "{\"ids\":[1,2],\"context\":\"\"}", nullptr, {}, replySet);
    add("startLicensePlateRecognition",
        [](Clients& c) { return untyped(c.monitor.startLicensePlateRecognition(1, 2, {}, nullptr)); },
        "{\"lprId\":1,\"channel\":2,\"callback\":{\"polymorphic_id\":0}}",
        [](Clients& c) { return untyped(c.monitor.startLicensePlateRecognition(1, 2, 30, lprCallback)); },
        "{\"lprId\":1,\"channel\":2,\"timeout\":30,\"callback\":$CB1}", {});
    add("stopLicensePlateRecognition", [](Clients& c) { return untyped(c.monitor.stopLicensePlateRecognition(1, 2)); },
        "{\"lprId\":1,\"channel\":2}", nullptr, {}, {});
    add("getDataForPersonTrackingWidget",
        [](Clients& c) { return typed(c.monitor.getDataForPersonTrackingWidget(7, context())); },
        "{\"userId\":7,\"context\":\"\"}", nullptr, {},
        "{\"lastLocationId\":3,\"readerName\":\"Gate\",\"camera\":{\"name\":\"Cam 1\"}}", "3/Gate/Cam 1");
    add("getViewableCameraIds", [](Clients& c) { return typed(c.monitor.getViewableCameraIds(context())); },
        "{\"context\":\"\"}", nullptr, {}, "[3,5]");
    add("getCapturedSnapshotForRecording",
        [](Clients& c) { return typed(c.monitor.getCapturedSnapshotForRecording(12, context())); },
        "{\"recordingId\":12,\"context\":\"\"}", nullptr, {}, "{\"first\":\"cam.jpg\",\"second\":\"AAEC\"}");
    add("getCapturedSnapshotForTerminalMetaData",
        [](Clients& c) { return typed(c.monitor.getCapturedSnapshotForTerminalMetaData(13, context())); },
        "{\"metaDataId\":13,\"context\":\"\"}", nullptr, {}, "{\"first\":\"t.jpg\",\"second\":\"\"}");
    const QByteArray truckFilterBody =
        "\"context\":\"\",\"dateFrom\":$T1,\"dateTo\":$T2,\"plateNumber\":\"ABC-123\",\"doorIds\":[],\"readerIds\":[],"
        "\"userIds\":[],\"departmentIds\":[],\"truckIds\":[1],\"vehicleGroupIds\":[],\"eventTypes\":[],\"companies\":[2],"
        "\"showVehiclesNotInGroups\":false,\"mustHaveContainer\":true,\"mustHaveLicensePlate\":false,"
        "\"showNullAccessGroup\":true,\"showNullDepartment\":true,\"vehicleIsGuest\":false";
    add("getDataForTruckActivityPage",
        [](Clients& c) {
            return typed(c.monitor.getDataForTruckActivityPage(context(), t1, t2, QStringLiteral("ABC-123"), {}, {}, {},
                                                               {}, {1}, {}, {}, {2}, false, true, false, true, true,
                                                               false, {}, {}, false));
        },
        "{" + truckFilterBody + "}",
        [](Clients& c) {
            return typed(c.monitor.getDataForTruckActivityPage(context(), t1, t2, QStringLiteral("ABC-123"), {}, {}, {},
                                                               {}, {1}, {}, {}, {2}, false, true, false, true, true,
                                                               false, limit, truckOrder, true));
        },
        "{" + truckFilterBody
            + ",\"limit\":{\"first\":0,\"second\":50},\"order\":[\"event_userName_Ascending\","
              "\"event_acuTimestamp_Descending\"],\"includeFilterData\":true}",
        "{\"auxItems\":{\"12\":{\"name\":\"Kim\"}},\"projectionDataResponse\":{\"totalCount\":3,\"projection\":"
        "[{\"event_readerId\":\"R1\"}]}}",
        "no set/3/1/{\"12\":{\"id\":-1,\"name\":\"Kim\",\"isDeleted\":false,\"isGuest\":false}}");
    add("getTruckActivityEventCount",
        [](Clients& c) {
            return typed(c.monitor.getTruckActivityEventCount(context(), t1, t2, QStringLiteral("ABC-123"), {}, {}, {},
                                                              {}, {1}, {}, {}, {2}, false, true, false, true, true,
                                                              false));
        },
        "{" + truckFilterBody + "}", nullptr, {}, "17");
    add("exportTruckActivityPage",
        [](Clients& c) {
            return typed(c.monitor.exportTruckActivityPage(formats(), t1, t2, {}, {}, {}, {}, {}, {}, {}, {}, false,
                                                           false, false, true, true, true, false, context(), {}));
        },
        "{\"formats\":$FORMATS,\"dateFrom\":$T1,\"dateTo\":$T2,\"plateNumber\":\"\",\"doorIds\":[],\"readerIds\":[],"
        "\"userIds\":[],\"departmentIds\":[],\"truckIds\":[],\"vehicleGroupIds\":[],\"eventTypes\":[],"
        "\"showVehiclesNotInGroups\":false,\"mustHaveContainer\":false,\"mustHaveLicensePlate\":false,"
        "\"withRecognizedLicensePlate\":true,\"showNullAccessGroup\":true,\"showNullDepartment\":true,"
        "\"vehicleIsGuest\":false,\"context\":\"\"}",
        [](Clients& c) {
            return typed(c.monitor.exportTruckActivityPage(formats(), t1, t2, {}, {}, {}, {}, {}, {}, {}, {}, false,
                                                           false, false, true, true, true, false, context(), truckOrder));
        },
        "{\"formats\":$FORMATS,\"dateFrom\":$T1,\"dateTo\":$T2,\"plateNumber\":\"\",\"doorIds\":[],\"readerIds\":[],"
        "\"userIds\":[],\"departmentIds\":[],\"truckIds\":[],\"vehicleGroupIds\":[],\"eventTypes\":[],"
        "\"showVehiclesNotInGroups\":false,\"mustHaveContainer\":false,\"mustHaveLicensePlate\":false,"
        "\"withRecognizedLicensePlate\":true,\"showNullAccessGroup\":true,\"showNullDepartment\":true,"
        "\"vehicleIsGuest\":false,\"context\":\"\",\"order\":[\"event_userName_Ascending\","
        "\"event_acuTimestamp_Descending\"]}",
        replyFile);
    add("checkUserIsDeletedOrOtherCompany",
        [](Clients& c) { return typed(c.monitor.checkUserIsDeletedOrOtherCompany(7, context())); },
        "{\"userId\":7,\"context\":\"\"}", nullptr, {}, "\"NotExists\"");
    return cases;
}

std::vector<MethodCase> mobileCases()
{
    const auto key = [](const char* method) { return QStringLiteral("MobileAPIService/") + QLatin1String(method); };
    return {
        {key("getAdminInitialData"), [](Clients& c) { return typed(c.mobile.getAdminInitialData(context(), {})); },
         "{\"context\":\"\"}", [](Clients& c) { return typed(c.mobile.getAdminInitialData(context(), t1)); },
         expand("{\"context\":\"\",\"lastVersion\":$T1}"),
         "{\"fullState\":{\"polymorphic_id\":0},\"version\":\"2024-01-02 03:04:05.006\"}",
         "2024-01-02T03:04:05.006/no state"},
        {key("getSupportedLanguages"), [](Clients& c) { return typed(c.mobile.getSupportedLanguages()); }, "{}", nullptr,
         {}, "[{\"cultureName\":\"hu-HU\",\"displayName\":\"Hungarian\",\"localName\":\"magyar\",\"isoValue\":\"hu\"}]", {}},
        {key("getDictionary"), [](Clients& c) { return typed(c.mobile.getDictionary({}, {})); }, "{\"cultureName\":\"\"}",
         [](Clients& c) { return typed(c.mobile.getDictionary(QStringLiteral("hu"), t2)); },
         expand("{\"cultureName\":\"hu\",\"lastVersion\":$T2}"),
         "{\"cultureName\":\"hu\",\"version\":\"2024-01-02 03:04:05.006\",\"translations\":[{\"originalText\":\"Door\","
         "\"localizedText\":\"Ajto\",\"contextFilters\":[\"map\"]}]}",
         {}},
        {key("getEvacuationStatus"), [](Clients& c) { return typed(c.mobile.getEvacuationStatus({}, {})); }, "{}",
         [](Clients& c) { return typed(c.mobile.getEvacuationStatus(0, t1)); },
         expand("{\"areaId\":0,\"lastVersion\":$T1}"),
         "{\"areaId\":4,\"evacuation\":{\"id\":9,\"fields\":{}},\"evacuatingUsers\":[{\"userId\":1,\"phoneNumber\":\"+36\"}]}",
         "4/9/1/+36"},
        {key("getAllEvacuations"), [](Clients& c) { return typed(c.mobile.getAllEvacuations({})); }, "{}",
         [](Clients& c) { return typed(c.mobile.getAllEvacuations(t1)); }, expand("{\"lastVersion\":$T1}"),
         "[{\"areaId\":4},{}]", "4/none/0/,-1/none/0/"},
        {key("registerEvacuatedUser"), [](Clients& c) { return untyped(c.mobile.registerEvacuatedUser(7, context())); },
         "{\"userId\":7,\"context\":\"\"}", nullptr, {}, {}, {}},
        {key("getFaqContent"), [](Clients& c) { return typed(c.mobile.getFaqContent({})); }, "{\"cultureName\":\"\"}",
         nullptr, {}, "[{\"name\":\"Start\",\"items\":[{\"question\":\"Why?\",\"answer\":\"So.\"}]},{\"name\":\"Empty\",\"items\":[]}]",
         {}},
    };
}

} // namespace groupm_methods_test

using namespace groupm_methods_test;

class MonitorMethodsTest : public groupm_test::GroupMFixture
{
protected:
    // Runs one call against the scripted reply and checks what went out and what came back.
    void checkCall(const MethodCase& row, const std::function<Call(Clients&)>& make, const QByteArray& body)
    {
        const QByteArray expected = row.result.isEmpty() && !row.replyData.isEmpty() && row.replyData != "[]"
                                            && row.replyData != "{}"
                                        ? compactJson(row.replyData)
                                        : row.result;
        checkCallWith(row, Clients{*monitor, *mobile}, make, body, expected);
    }
};

TEST_F(MonitorMethodsTest, EveryMethodSendsItsMembersAndDeliversItsResult)
{
    std::vector<MethodCase> cases = monitorCases();
    ASSERT_EQ(cases.size(), 97u);
    const std::vector<MethodCase> mobileRows = mobileCases();
    cases.insert(cases.end(), mobileRows.begin(), mobileRows.end());
    const QSet<QString> keys = checkEveryRow(
        cases, [this](const MethodCase& row, const auto& make, const QByteArray& body) { checkCall(row, make, body); });
    EXPECT_EQ(keys.size(), 104);
}
