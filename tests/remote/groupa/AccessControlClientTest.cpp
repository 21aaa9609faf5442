#include "tests/remote/groupa/AccessAndAdvancedClientSupport.h"

#include "remote/groupa/AccessControlRequests.h"
#include "remote/groupa/RemoteAccessControlAPIService.h"
#include "tests/support/LogCapture.h"

#include <QDateTime>

using namespace groupa_client_cases;
namespace common = orvane::common;
namespace ac = orvane::remote::groupa::accesscontrol;
using orvane::common::IAccessControlAPIService;

namespace access_control_client_test {

using Case = ClientCase<IAccessControlAPIService>;

const QString service = QStringLiteral("AccessControlAPIService");

common::CallerContext context()
{
    common::CallerContext c;
    c.companyId_ = 12; // never travels
    return c;
}

std::shared_ptr<common::DataSet> dataSet(const char* token)
{
    auto set = std::make_shared<common::DataSet>();
    set->setToken(QUuid(QString::fromLatin1(token)));
    return set;
}

const QDateTime moment(QDate(2024, 3, 5), QTime(6, 7, 8, 9));

common::AccessMapHeaders headers(int id, const char* text)
{
    common::AccessMapHeaders h;
    h.headers_.append(qMakePair(id, QString::fromLatin1(text)));
    return h;
}

// Every method of the interface, in interface order, with arguments that tell its members apart.
std::vector<Case> everyMethod()
{
    const auto sent = dataSet("{11111111-2222-3333-4444-555555555555}");
    const auto received = dataSet("{99999999-8888-7777-6666-555555555555}");
    common::AccessMapResult map;
    map.neverProfileId_ = 4;
    map.neverProfileName_ = QStringLiteral("Never");
    common::UserDataResponse userData;
    userData.dataSet_ = dataSet("{44444444-2222-3333-4444-555555555555}");
    userData.userData_.insert(QStringLiteral("shown"), QVariant(true));
    common::FileResult file;
    file.name_ = QStringLiteral("map.xlsx");
    common::ExportFormats formats;
    formats.separator_ = QStringLiteral(";");
    common::XlsxExportTheme theme;
    theme.productName_ = QStringLiteral("Product");

    using S = IAccessControlAPIService;
    return {
        withResult<S>("getDataForAccessGroupsPage",
                      bodyOf<ac::getDataForAccessGroupsPage>([](auto& r) { r.userIds = QList<int>{3, 5}; }), received,
                      [](S& s) { return s.getDataForAccessGroupsPage(context(), {3, 5}); }),
        withoutResult<S>("saveDataForAccessGroupsPage",
                         bodyOf<ac::saveDataForAccessGroupsPage>([&](auto& r) {
                             r.modifiedData = sent;
                             r.autoUpload = true;
                         }),
                         [sent](S& s) { return s.saveDataForAccessGroupsPage(sent, context(), true, nullptr); }),
        withoutResult<S>("removeAccessGroups",
                         bodyOf<ac::removeAccessGroups>([](auto& r) { r.accessGroupIds = {8, 9}; }),
                         [](S& s) { return s.removeAccessGroups({8, 9}, context(), false, nullptr); }),
        withResult<S>("getDataForAccessZonesPage", bodyOf<ac::getDataForAccessZonesPage>(), received,
                      [](S& s) { return s.getDataForAccessZonesPage(context()); }),
        withoutResult<S>("saveDataForAccessZonesPage",
                         bodyOf<ac::saveDataForAccessZonesPage>([&](auto& r) { r.modifiedData = sent; }),
                         [sent](S& s) { return s.saveDataForAccessZonesPage(sent, context()); }),
        withResult<S>("getDataForAccessMapPage",
                      bodyOf<ac::getDataForAccessMapPage>([](auto& r) { r.datetime = moment; }), map,
                      [](S& s) { return s.getDataForAccessMapPage(context(), moment); }),
        withoutResult<S>("saveDataForAccessMapPage",
                         bodyOf<ac::saveDataForAccessMapPage>([&](auto& r) { r.modifiedData = sent; }),
                         [sent](S& s) { return s.saveDataForAccessMapPage(sent, context(), false, nullptr); }),
        withResult<S>("getDataForConfigureZonesDialog", bodyOf<ac::getDataForConfigureZonesDialog>(), received,
                      [](S& s) { return s.getDataForConfigureZonesDialog(context()); }),
        withoutResult<S>("saveDataForConfigureZonesDialog",
                         bodyOf<ac::saveDataForConfigureZonesDialog>([&](auto& r) { r.modifiedData = sent; }),
                         [sent](S& s) { return s.saveDataForConfigureZonesDialog(sent, context()); }),
        withoutResult<S>("markZonesProtected",
                         bodyOf<ac::markZonesProtected>([](auto& r) {
                             r.zoneIds = {1, 2};
                             r.prot = false;
                         }),
                         [](S& s) { return s.markZonesProtected({1, 2}, false, context()); }),
        withResult<S>("getDataForTimeProfilesPage", QStringLiteral("{\n}"), received,
                      [](S& s) { return s.getDataForTimeProfilesPage(); }),
        withResult<S>("getDataForEditTimeProfileDialog",
                      bodyOf<ac::getDataForEditTimeProfileDialog>([](auto& r) { r.profileId = 7; }), received,
                      [](S& s) { return s.getDataForEditTimeProfileDialog(7); }),
        withoutResult<S>("saveDataForEditTimeProfileDialog",
                         bodyOf<ac::saveDataForEditTimeProfileDialog>([&](auto& r) { r.modifiedData = sent; }),
                         [sent](S& s) { return s.saveDataForEditTimeProfileDialog(sent, context()); }),
        withoutResult<S>("removeTimeProfiles", bodyOf<ac::removeTimeProfiles>([](auto& r) { r.profileIds = {6}; }),
                         [](S& s) { return s.removeTimeProfiles({6}, context()); }),
        withoutResult<S>("removeDoorProfiles", bodyOf<ac::removeDoorProfiles>([&](auto& r) { r.changes = sent; }),
                         [sent](S& s) { return s.removeDoorProfiles(sent, context()); }),
        withResult<S>("getDataForDoorProfilesPage", bodyOf<ac::getDataForDoorProfilesPage>(), received,
                      [](S& s) { return s.getDataForDoorProfilesPage(context()); }),
        withResult<S>("getDataForEditDoorProfileDialog", bodyOf<ac::getDataForEditDoorProfileDialog>(), received,
                      [](S& s) { return s.getDataForEditDoorProfileDialog({}, context()); }),
        withoutResult<S>("saveDataForEditDoorProfileDialog",
                         bodyOf<ac::saveDataForEditDoorProfileDialog>([&](auto& r) { r.modifiedData = sent; }),
                         [sent](S& s) { return s.saveDataForEditDoorProfileDialog(sent, context()); }),
        withResult<S>("getDataForAssignDoorProfileDialog", bodyOf<ac::getDataForAssignDoorProfileDialog>(), received,
                      [](S& s) { return s.getDataForAssignDoorProfileDialog(context()); }),
        withoutResult<S>("saveDataForAssignDoorProfileDialog",
                         bodyOf<ac::saveDataForAssignDoorProfileDialog>([](auto&) {}),
                         [](S& s) { return s.saveDataForAssignDoorProfileDialog(nullptr, context()); }),
        withResult<S>("getDataForDoorProfileHistoryDialog", bodyOf<ac::getDataForDoorProfileHistoryDialog>(), received,
                      [](S& s) { return s.getDataForDoorProfileHistoryDialog(context()); }),
        withResult<S>("getDataForAccessPrivilegeLocationsTab", bodyOf<ac::getDataForAccessPrivilegeLocationsTab>(),
                      received, [](S& s) { return s.getDataForAccessPrivilegeLocationsTab(context()); }),
        withResult<S>("getDataForAccessPrivilegeSubjectsTab", bodyOf<ac::getDataForAccessPrivilegeSubjectsTab>(),
                      received, [](S& s) { return s.getDataForAccessPrivilegeSubjectsTab(context()); }),
        withoutResult<S>("revokeAccessPrivilege",
                         bodyOf<ac::revokeAccessPrivilege>([](auto& r) {
                             r.privilegeIds = {21, 22};
                             r.autoUpload = true;
                         }),
                         [](S& s) { return s.revokeAccessPrivilege({21, 22}, context(), true, nullptr); }),
        withResult<S>("getDataForSpecialCardsDialog", bodyOf<ac::getDataForSpecialCardsDialog>(), received,
                      [](S& s) { return s.getDataForSpecialCardsDialog(context()); }),
        withoutResult<S>("saveDataForSpecialCardsDialog",
                         bodyOf<ac::saveDataForSpecialCardsDialog>([&](auto& r) { r.modifiedData = sent; }),
                         [sent](S& s) { return s.saveDataForSpecialCardsDialog(sent, context(), false, nullptr); }),
        withResult<S>("getDataForAccessPrivilegeDialog",
                      bodyOf<ac::getDataForAccessPrivilegeDialog>([](auto& r) {
                          r.readerId = 1;
                          r.groupId = 3;
                          r.vehicleGroupId = 6;
                      }),
                      userData, [](S& s) { return s.getDataForAccessPrivilegeDialog(1, {}, 3, {}, {}, 6, context()); }),
        withoutResult<S>("saveDataForAccessPrivilegeDialog",
                         bodyOf<ac::saveDataForAccessPrivilegeDialog>([&](auto& r) {
                             r.modifiedData = sent;
                             r.autoUpload = true;
                         }),
                         [sent](S& s) { return s.saveDataForAccessPrivilegeDialog(sent, context(), true, nullptr); }),
        withResult<S>("exportAccessMap",
                      bodyOf<ac::exportAccessMap>([&](auto& r) {
                          r.datetime = moment;
                          r.formats = formats;
                          r.filteredRows = headers(1, "row");
                          r.filteredColumns = headers(2, "column");
                          r.theme = theme;
                      }),
                      file,
                      [formats, theme](S& s) {
                          return s.exportAccessMap(moment, formats, headers(1, "row"), headers(2, "column"), theme,
                                                   context());
                      }),
    };
}

using UploadCall = std::function<std::shared_ptr<sqnd::common::AsyncTask>(
    IAccessControlAPIService&, std::shared_ptr<common::Callback<common::UploadRequestResult>>)>;

} // namespace access_control_client_test

class AccessControlClientTest : public remote_test::RemoteFixture
{
protected:
    static inline const QString service = QStringLiteral("AccessControlAPIService");
    static common::CallerContext context() { return access_control_client_test::context(); }

    static void SetUpTestSuite() { registerTypesOnce(); }

    void SetUp() override
    {
        RemoteFixture::SetUp();
        client =
            std::make_shared<orvane::remote::RemoteAccessControlAPIService>(taskService, serverControl, signalClient);
    }

    void TearDown() override
    {
        client.reset();
        RemoteFixture::TearDown();
    }

    std::shared_ptr<IAccessControlAPIService> client;
};

TEST_F(AccessControlClientTest, EveryMethodSendsItsRowBodyAndReturnsItsTypedResultOnTheGuiThread)
{
    const auto cases = access_control_client_test::everyMethod();
    EXPECT_EQ(cases.size(), 29u);
    runCases(server, *client, service, cases);
}

// Each upload method files its callback under the callback's token before sending: the server's
// later report reaches it on its context's thread, and its clean-up tells the server once.
TEST_F(AccessControlClientTest, UploadMethodsRegisterTheirCallbackForThePushedResult)
{
    openPushChannel();
    using S = IAccessControlAPIService;
    const std::pair<const char*, access_control_client_test::UploadCall> uploads[] = {
        {"saveDataForAccessGroupsPage",
         [](S& s, auto cb) { return s.saveDataForAccessGroupsPage(nullptr, context(), false, cb); }},
        {"removeAccessGroups", [](S& s, auto cb) { return s.removeAccessGroups({1}, context(), false, cb); }},
        {"saveDataForAccessMapPage",
         [](S& s, auto cb) { return s.saveDataForAccessMapPage(nullptr, context(), false, cb); }},
        {"revokeAccessPrivilege", [](S& s, auto cb) { return s.revokeAccessPrivilege({2}, context(), false, cb); }},
        {"saveDataForSpecialCardsDialog",
         [](S& s, auto cb) { return s.saveDataForSpecialCardsDialog(nullptr, context(), false, cb); }},
        {"saveDataForAccessPrivilegeDialog",
         [](S& s, auto cb) { return s.saveDataForAccessPrivilegeDialog(nullptr, context(), false, cb); }},
    };
    const QString removal = service + QStringLiteral("/_removeCallback");
    int removals = 0;
    for (const auto& [method, call] : uploads) {
        SCOPED_TRACE(method);
        server.addAnswer(service + QLatin1Char('/') + QLatin1String(method),
                         orvane::test::FakeServerScenario::Answer::ok());
        QObject context;
        QList<common::UploadRequestResult> results;
        QList<QThread*> threads;
        const QUuid token = QUuid::createUuid();
        auto callback = std::make_shared<common::Callback<common::UploadRequestResult>>(
            [&](common::UploadRequestResult result) {
                results.append(result);
                threads.append(QThread::currentThread());
            },
            token, &context);

        auto task = call(*client, callback);
        task->runSync();
        ASSERT_EQ(task->getState(), sqnd::common::AsyncTask::Finished);
        const auto request = server.waitForRequest(service + QLatin1Char('/') + QLatin1String(method));
        ASSERT_TRUE(request.has_value());
        const QJsonObject body = request->json();
        EXPECT_TRUE(body.contains(QStringLiteral("callback")));
        EXPECT_FALSE(body.contains(QStringLiteral("autoUpload")));

        server.pushCallback(token.toString(), QStringLiteral("Finished"),
                            QStringLiteral("common::UploadRequestResult"));
        ASSERT_TRUE(remote_test::waitUntil([&] { return !results.isEmpty(); }));
        EXPECT_EQ(results, QList<common::UploadRequestResult>{common::UploadRequestResult::Finished});
        EXPECT_EQ(threads, QList<QThread*>{context.thread()});

        callback->doCleanup();
        ++removals;
        ASSERT_TRUE(server.waitForRequestCount(removal, removals));
        EXPECT_EQ(server.requestsFor(removal).last().json().value(QStringLiteral("callback")).toString(),
                  token.toString());
    }
}

// The service has no pushed signal: every signal is reported and nothing else happens.
TEST_F(AccessControlClientTest, PushedSignalsAreReportedAsUnknown)
{
    openPushChannel();
    orvane::test::LogCapture log;
    ASSERT_EQ(server.pushSignal(QStringLiteral("traversalsUpdated"), QJsonObject{}, QString(), service), 1);
    ASSERT_TRUE(log.waitFor(QStringLiteral("No signal with name")));
    EXPECT_TRUE(log.contains(QtDebugMsg, QStringLiteral("Signal received in AccessControlAPIService")));
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("is present in")));
}

// Screens find the service by its interface, through Qt's casts as much as through the injector's key.
TEST_F(AccessControlClientTest, IdentifiesItselfAsItsInterface)
{
    auto* object = dynamic_cast<QObject*>(client.get());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->qt_metacast("common::IAccessControlAPIService"), static_cast<void*>(client.get()));
    EXPECT_EQ(object->qt_metacast("orvane::remote::RemoteAccessControlAPIService"), static_cast<void*>(object));
    EXPECT_EQ(object->qt_metacast(nullptr), nullptr);
    EXPECT_EQ(client->interfaceType(), std::type_index(typeid(IAccessControlAPIService)));
    auto* carrier = client->meta();
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(client->meta(), carrier);
}
