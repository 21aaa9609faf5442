#include "tests/remote/groupu/GroupUFixture.h"
#include "tests/remote/groupu/ResultText.h"

#include <functional>
#include <vector>

// Every remote method of the users, upload and upload-file services against the fake server: the
// path it reaches, its body with the least and with every argument given (members, order,
// omissions), and the result its task delivers from a reply.
namespace groupu_methods_test {

using namespace groupu_test;
using groupu_test::describe;
using Users = common::IUsersAPIService;
using Upload = common::IUploadAPIService;
using Files = common::IUploadFileService;

using proxy_group_test::Call;
using proxy_group_test::untyped;

template<class T>
Call typed(const std::shared_ptr<AsyncFunction<T>>& task)
{
    return {task, [task] { return describe(task->getResult()); }};
}

struct Clients
{
    Users& users;
    Upload& upload;
    Files& files;
};

using MethodCase = proxy_group_test::MethodCase<Clients>;

// Values the calls send.
common::CallerContext ctx()
{
    common::CallerContext c;
    c.companyId_ = 3; // never travels
    return c;
}
const QDateTime t1(QDate(2024, 1, 2), QTime(3, 4, 5, 6));
const QDate d1(2024, 1, 2);
const QUuid sentToken(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
const QUuid callbackToken(QStringLiteral("{aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee}"));
const QByteArray bytes("\x01\x02", 2);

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
const QList<db::CardTypeKind> kinds{static_cast<db::CardTypeKind>(1)};
const QList<db::CardTypeFunction> functions{static_cast<db::CardTypeFunction>(3)};
const QList<db::CardStatusState> states{static_cast<db::CardStatusState>(2)};
const QList<db::UploadLogMethod> methods{static_cast<db::UploadLogMethod>(1), static_cast<db::UploadLogMethod>(0)};
const auto uploadCallback = std::make_shared<common::Callback<common::UploadRequestResult>>(
    [](common::UploadRequestResult) {}, callbackToken, nullptr);
const auto queuedCallback = std::make_shared<common::Callback<std::experimental::optional<QUuid>>>(
    [](std::experimental::optional<QUuid>) {}, callbackToken, nullptr);
const QList<db::CardQuery::getProjectionForCardListOrdering> cardOrder{
    db::CardQuery::getProjectionForCardListOrdering::card_user_displayName_Descending};
const QList<db::CertificateQuery::getProjectionForCertificateListOrdering> certificateOrder{
    db::CertificateQuery::getProjectionForCertificateListOrdering::certificate_identifier_Ascending,
    db::CertificateQuery::getProjectionForCertificateListOrdering::certificate_validTo_Ascending};
const QList<db::UserQuery::getProjectionForVisitorsOrdering> visitorsOrder{
    db::UserQuery::getProjectionForVisitorsOrdering(QStringLiteral("user_displayName_Ascending"))};
const QList<db::UploadLogQuery::getProjectionForUploadLogOrdering> logOrder{
    db::UploadLogQuery::getProjectionForUploadLogOrdering::uploadlog_transactions_started_Descending};
const common::OptionalLimit limit = QPair<int, int>(50, 0);

// The expected text with the shared forms filled in.
QByteArray expand(QByteArray text)
{
    const QByteArray callback = "{\"polymorphic_id\":1073741824,\"ptr_wrapper\":{\"id\":%ID,\"data\":{\"token\":\""
                                + callbackToken.toString().toUtf8() + "\"}}}";
    text.replace("$DS", written(sentSet()));
    text.replace("$FORMATS", written(formats()));
    text.replace("$THEME", written(theme()));
    text.replace("$KINDS", written(kinds));
    text.replace("$FUNCTIONS", written(functions));
    text.replace("$STATES", written(states));
    text.replace("$METHODS", written(methods));
    text.replace("$CB1", QByteArray(callback).replace("%ID", "2147483649"));
    text.replace("$CB2", QByteArray(callback).replace("%ID", "2147483650"));
    text.replace("$T1", "\"2024-01-02 03:04:05.006\"");
    text.replace("$LIMIT", "{\"first\":50,\"second\":0}");
    return text;
}

// Reply data by result type.
const QByteArray replySet = "{\"polymorphic_id\":1073741824,\"ptr_wrapper\":{\"id\":2147483649,\"data\":{\"token\":"
                            "\"{99999999-8888-7777-6666-555555555555}\",\"entities\":{},\"relations\":{}}}}";
const QByteArray plainSet = "{\"token\":\"{99999999-8888-7777-6666-555555555555}\",\"entities\":{},\"relations\":{}}";
const QByteArray replyFile = "{\"name\":\"users.xlsx\",\"language\":\"hu\",\"data\":\"AAEC\",\"metaData\":{}}";
const QByteArray replyImportError =
    "{\"errors\":[{\"row\":1,\"column\":2,\"code\":\"InvalidData\",\"InvalidValue\":\"x\"}],\"toCreate\":3,"
    "\"toUpdate\":4,\"importLanguage\":\"hu\"}";

using DS = std::shared_ptr<common::DataSet>;
using DataSetByContext = std::shared_ptr<AsyncFunction<DS>> (Users::*)(common::CallerContext);
using DataSetById = std::shared_ptr<AsyncFunction<DS>> (Users::*)(int, common::CallerContext);
using DataSetByOptionalId = std::shared_ptr<AsyncFunction<DS>> (Users::*)(std::experimental::optional<int>,
                                                                         common::CallerContext);
using VoidBySet = std::shared_ptr<AsyncTask> (Users::*)(DS, common::CallerContext);
using VoidByIds = std::shared_ptr<AsyncTask> (Users::*)(QList<int>, common::CallerContext);
using IdsCommand = std::shared_ptr<AsyncTask> (Users::*)(QList<int>, bool, common::CallerContext, bool,
                                                         common::UploadCallback);
using IdsRemoval = std::shared_ptr<AsyncTask> (Users::*)(QList<int>, common::CallerContext, bool, common::UploadCallback);
using SetSave = std::shared_ptr<AsyncTask> (Users::*)(DS, common::CallerContext, bool, common::UploadCallback);
using PreCheck = std::shared_ptr<AsyncFunction<common::ImportError>> (Users::*)(QByteArray, common::ExportFormats,
                                                                                common::CallerContext);
using Import = std::shared_ptr<AsyncTask> (Users::*)(QByteArray, common::ExportFormats, common::CallerContext);

template<class Method>
struct Named
{
    const char* name;
    Method method;
    QByteArray member;
};

QString usersKey(const char* method)
{
    return QStringLiteral("UsersAPIService/") + QLatin1String(method);
}

std::vector<MethodCase> usersCases()
{
    const QByteArray ctxOnly = "{\"context\":\"\"}";
    std::vector<MethodCase> cases;
    const auto add = [&cases](const char* name, std::function<Call(Clients&)> minimal, QByteArray minimalBody,
                              std::function<Call(Clients&)> full, QByteArray fullBody, QByteArray reply,
                              QByteArray result = {}) {
        cases.push_back({usersKey(name), std::move(minimal), expand(minimalBody), std::move(full), expand(fullBody),
                         expand(reply), expand(result)});
    };

    const std::pair<const char*, DataSetByContext> contextLoads[] = {
        {"getDataForBruteforceBannedUsersDialog", &Users::getDataForBruteforceBannedUsersDialog},
        {"getDataForAssignResponsibleUsersDialog", &Users::getDataForAssignResponsibleUsersDialog},
        {"getDataForRecycleDialog", &Users::getDataForRecycleDialog},
        {"getDataForDepartmentDialog", &Users::getDataForDepartmentDialog},
        {"getDataForDepartmentHistoryDialog", &Users::getDataForDepartmentHistoryDialog},
        {"getDataForGuestTypesTab", &Users::getDataForGuestTypesTab},
        {"getDataForManageCertificateTypesTab", &Users::getDataForManageCertificateTypesTab},
        {"getDataForManageCustomFieldsDialog", &Users::getDataForManageCustomFieldsDialog},
        {"getDataForVenueAdmissionGuestDeletionDialog", &Users::getDataForVenueAdmissionGuestDeletionDialog},
    };
    for (const auto& [name, method] : contextLoads)
        add(name, [m = method](Clients& c) { return typed((c.users.*m)(ctx())); }, ctxOnly, nullptr, {}, replySet);

    // Saves hand their change set over and send it first, as "modifiedData" or as "dataSet".
    const Named<VoidBySet> saves[] = {
        {"saveDataForAssignResponsibleUsersDialog", &Users::saveDataForAssignResponsibleUsersDialog, "modifiedData"},
        {"saveDataForDepartmentHistoryDialog", &Users::saveDataForDepartmentHistoryDialog, "modifiedData"},
        {"saveDataForVenueAdmissionSettingsPage", &Users::saveDataForVenueAdmissionSettingsPage, "modifiedData"},
        {"saveDataForManageCertificateTypesTab", &Users::saveDataForManageCertificateTypesTab, "modifiedData"},
        {"saveDataForAssignCertificatesDialog", &Users::saveDataForAssignCertificatesDialog, "modifiedData"},
        {"saveDataForManageCustomFieldsDialog", &Users::saveDataForManageCustomFieldsDialog, "dataSet"},
        {"saveDataForVenueAdmissionGuestDeletionDialog", &Users::saveDataForVenueAdmissionGuestDeletionDialog, "dataSet"},
    };
    for (const auto& row : saves)
        add(row.name, [m = row.method](Clients& c) { return untyped((c.users.*m)(sentSet(), ctx())); },
            "{\"" + row.member + "\":$DS,\"context\":\"\"}", nullptr, {}, {});

    // Commands on a list of ids: an empty list still travels.
    const Named<VoidByIds> idCommands[] = {
        {"forgiveBannedUsers", &Users::forgiveBannedUsers, "userIds"},
        {"deleteCertificates", &Users::deleteCertificates, "certificateIdsToDelete"},
        {"removeGuestTypes", &Users::removeGuestTypes, "guestTypeIds"},
        {"removeQRSetting", &Users::removeQRSetting, "qrSettingIds"},
        {"saveDataForPermanentUserDeletionDialog", &Users::saveDataForPermanentUserDeletionDialog, "userIds"},
    };
    for (const auto& row : idCommands)
        add(row.name, [m = row.method](Clients& c) { return untyped((c.users.*m)({}, ctx())); },
            "{\"" + row.member + "\":[],\"context\":\"\"}",
            [m = row.method](Clients& c) { return untyped((c.users.*m)({3, 5}, ctx())); },
            "{\"" + row.member + "\":[3,5],\"context\":\"\"}", {});

    const Named<DataSetById> idLoads[] = {
        {"getDataForUserDatasheet", &Users::getDataForUserDatasheet, "userId"},
        {"getUserForCardQueryDialog", &Users::getUserForCardQueryDialog, "cardId"},
        {"getDataForAssignCertificatesDialog", &Users::getDataForAssignCertificatesDialog, "certificateId"},
    };
    for (const auto& row : idLoads)
        add(row.name, [m = row.method](Clients& c) { return typed((c.users.*m)(-1, ctx())); },
            "{\"" + row.member + "\":-1,\"context\":\"\"}", nullptr, {}, replySet);

    // Loads of a record that may be new: without an id the body holds the context alone.
    const Named<DataSetByOptionalId> optionalLoads[] = {
        {"getDataForEditUserDialog", &Users::getDataForEditUserDialog, "userId"},
        {"getDataForAnonymousPublisCardDialog", &Users::getDataForAnonymousPublisCardDialog, "guestId"},
        {"getDataForEditVisitorDialog", &Users::getDataForEditVisitorDialog, "guestId"},
    };
    for (const auto& row : optionalLoads)
        add(row.name, [m = row.method](Clients& c) { return typed((c.users.*m)({}, ctx())); }, ctxOnly,
            [m = row.method](Clients& c) { return typed((c.users.*m)(0, ctx())); },
            "{\"" + row.member + "\":0,\"context\":\"\"}", replySet);

    // Commands that may ask for an upload: "autoUpload" and "callback" only when given.
    const Named<IdsCommand> flagCommands[] = {
        {"activateCards", &Users::activateCards, "\"cardIds\":[1],\"active\":"},
        {"markCardsLost", &Users::markCardsLost, "\"cardIds\":[1],\"lost\":"},
        {"activateUsers", &Users::activateUsers, "\"userIds\":[1],\"active\":"},
    };
    for (const auto& row : flagCommands)
        add(row.name, [m = row.method](Clients& c) { return untyped((c.users.*m)({1}, false, ctx(), false, nullptr)); },
            "{" + row.member + "false,\"context\":\"\"}",
            [m = row.method](Clients& c) { return untyped((c.users.*m)({1}, true, ctx(), true, uploadCallback)); },
            "{" + row.member + "true,\"context\":\"\",\"autoUpload\":true,\"callback\":$CB1}", {});
    const Named<IdsRemoval> removals[] = {
        {"removeCards", &Users::removeCards, "cardIds"},
        {"removeGuests", &Users::removeGuests, "guestIds"},
    };
    for (const auto& row : removals)
        add(row.name, [m = row.method](Clients& c) { return untyped((c.users.*m)({3, 5}, ctx(), false, nullptr)); },
            "{\"" + row.member + "\":[3,5],\"context\":\"\"}",
            [m = row.method](Clients& c) { return untyped((c.users.*m)({}, ctx(), true, uploadCallback)); },
            "{\"" + row.member + "\":[],\"context\":\"\",\"autoUpload\":true,\"callback\":$CB1}", {});
    const std::pair<const char*, SetSave> uploadingSaves[] = {
        {"saveDataForUsersAndDepartmentsPage", &Users::saveDataForUsersAndDepartmentsPage},
        {"saveDataForEditGuestTypeDialog", &Users::saveDataForEditGuestTypeDialog},
    };
    for (const auto& [name, method] : uploadingSaves)
        add(name, [m = method](Clients& c) { return untyped((c.users.*m)(sentSet(), ctx(), false, nullptr)); },
            "{\"modifiedData\":$DS,\"context\":\"\"}",
            [m = method](Clients& c) { return untyped((c.users.*m)(sentSet(), ctx(), true, uploadCallback)); },
            "{\"modifiedData\":$DS,\"context\":\"\",\"autoUpload\":true,\"callback\":$CB2}", {});

    // Imports: the file, its formats and the context; the pre-checks answer with their findings.
    const std::pair<const char*, PreCheck> preChecks[] = {
        {"canImportVisitors", &Users::canImportVisitors},
        {"canImportUsers", &Users::canImportUsers},
        {"canImportCertificates", &Users::canImportCertificates},
    };
    for (const auto& [name, method] : preChecks)
        add(name, [m = method](Clients& c) { return typed((c.users.*m)(bytes, formats(), ctx())); },
            "{\"data\":\"AQI=\",\"formats\":$FORMATS,\"context\":\"\"}", nullptr, {}, replyImportError);
    const std::pair<const char*, Import> imports[] = {
        {"importVisitors", &Users::importVisitors},
        {"importUsers", &Users::importUsers},
        {"importCertificates", &Users::importCertificates},
    };
    for (const auto& [name, method] : imports)
        add(name, [m = method](Clients& c) { return untyped((c.users.*m)(QByteArray(), formats(), ctx())); },
            "{\"data\":\"<NULL>\",\"formats\":$FORMATS,\"context\":\"\"}", nullptr, {}, {});

    add("getUsers",
        [](Clients& c) {
            return typed(c.users.getUsers(ctx(), common::ConstantPredicate::All, common::EntityQueryMethod::CurrentOnly));
        },
        ctxOnly,
        [](Clients& c) {
            return typed(c.users.getUsers(ctx(), common::Predicate(false), common::EntityQueryMethod::IncludeRemovedAndEnded));
        },
        "{\"context\":\"\",\"predicate\":{\"kind\":\"Constant\",\"value\":false},\"entityQueryMethod\":\"ShowDeleted\"}",
        "[{\"polymorphic_id\":1073741824,\"ptr_wrapper\":{\"id\":2147483649,\"data\":{\"id\":7,\"fields\":{}}}},"
        "{\"polymorphic_id\":0},{\"polymorphic_id\":1073741824,\"ptr_wrapper\":{\"id\":1}}]",
        "users:7,7");
    add("watchUsers", [](Clients& c) { return untyped(c.users.watchUsers({}, false, ctx())); },
        "{\"userIds\":[],\"watched\":false,\"context\":\"\"}", nullptr, {}, {});
    add("getDisplayNameUseCount", [](Clients& c) { return typed(c.users.getDisplayNameUseCount(QString())); },
        "{\"name\":\"\"}", [](Clients& c) { return typed(c.users.getDisplayNameUseCount(QStringLiteral("Kis Anna"))); },
        "{\"name\":\"Kis Anna\"}", "2");
    add("saveDataForEditUserDialog",
        [](Clients& c) { return untyped(c.users.saveDataForEditUserDialog(sentSet(), {}, ctx(), false, nullptr, false)); },
        "{\"modifiedData\":$DS,\"context\":\"\"}",
        [](Clients& c) {
            return untyped(c.users.saveDataForEditUserDialog(sentSet(), bytes, ctx(), true, uploadCallback, true));
        },
        "{\"modifiedData\":$DS,\"image\":\"AQI=\",\"context\":\"\",\"autoUpload\":true,\"callback\":$CB2,\"sendMail\":true}",
        {});
    add("getDataForUsersAndDepartmentsPage", [](Clients& c) { return typed(c.users.getDataForUsersAndDepartmentsPage(ctx(), {})); },
        ctxOnly, [](Clients& c) { return typed(c.users.getDataForUsersAndDepartmentsPage(ctx(), {4})); },
        "{\"context\":\"\",\"userIds\":[4]}", "{\"first\":" + replySet + ",\"second\":{\"4\":2,\"9\":0}}");
    add("getDataForBatchCardAssignDialog", [](Clients& c) { return typed(c.users.getDataForBatchCardAssignDialog(ctx(), {})); },
        ctxOnly, [](Clients& c) { return typed(c.users.getDataForBatchCardAssignDialog(ctx(), {4, 5})); },
        "{\"context\":\"\",\"userIds\":[4,5]}", replySet);
    add("getDataForCertificateList",
        [](Clients& c) { return typed(c.users.getDataForCertificateList(ctx(), {}, {}, {}, {}, {}, {}, {}, {}, {}, {})); },
        ctxOnly,
        [](Clients& c) {
            return typed(c.users.getDataForCertificateList(ctx(), {1}, {2}, {3}, {4}, t1, t1, d1, d1, limit, certificateOrder));
        },
        "{\"context\":\"\",\"userIds\":[1],\"certificateTypeIds\":[2],\"issuerAdminIds\":[3],\"supervisorUserIds\":[4],"
        "\"issuedOnFrom\":$T1,\"issuedOnTo\":$T1,\"expiresAfter\":\"2024-01-02\",\"expiresBefore\":\"2024-01-02\","
        "\"limit\":$LIMIT,\"orderingList\":[\"certificate_identifier_Ascending\",\"certificate_validTo_Ascending\"]}",
        "{\"first\":[{\"certificate_id\":5,\"certificate_validTo\":\"2025-03-04\",\"certificate_certificateType_isActive\":true}],"
        "\"second\":1}");
    add("getDataForUserCertificatesTab",
        [](Clients& c) { return typed(c.users.getDataForUserCertificatesTab(ctx(), {}, {}, {}, false)); }, ctxOnly,
        [](Clients& c) { return typed(c.users.getDataForUserCertificatesTab(ctx(), {1}, {2}, {3}, true)); },
        "{\"context\":\"\",\"userIds\":[1],\"departmentIds\":[2],\"certificateTypeIds\":[3],\"showUsersWithoutCerts\":true}",
        "[{\"user_id\":1,\"user_certificates_validTo\":\"2025-03-04\"},{}]");
    add("getDataForEditGuestTypeDialog", [](Clients& c) { return typed(c.users.getDataForEditGuestTypeDialog(ctx(), {})); },
        ctxOnly, [](Clients& c) { return typed(c.users.getDataForEditGuestTypeDialog(ctx(), 6)); },
        "{\"context\":\"\",\"guestTypeId\":6}", replySet);
    add("getDataForVisitorsTab",
        [](Clients& c) {
            return typed(c.users.getDataForVisitorsTab({}, {}, {}, {}, {}, common::CardDisplayFormat::F6h10d, {}, {}, {},
                                                       ctx(), {}, {}, false, false));
        },
        "{\"guestTypeIds\":[],\"companyIds\":[],\"visitorIds\":[],\"cardNumber\":\"\",\"plateNumber\":\"\","
        "\"format\":\"F6h10d\",\"context\":\"\"}",
        [](Clients& c) {
            return typed(c.users.getDataForVisitorsTab({1}, {2}, {3}, QStringLiteral("12"), QStringLiteral("AB-1"),
                                                       common::CardDisplayFormat::F6h8d, false, true, false, ctx(), limit,
                                                       visitorsOrder, true, true));
        },
        "{\"guestTypeIds\":[1],\"companyIds\":[2],\"visitorIds\":[3],\"cardNumber\":\"12\",\"plateNumber\":\"AB-1\","
        "\"format\":\"F6h8d\",\"isActive\":false,\"isAnonymous\":true,\"hasCard\":false,\"context\":\"\",\"limit\":$LIMIT,"
        "\"order\":[\"user_displayName_Ascending\"],\"includeFilterData\":true,\"includeCompanyData\":true}",
        "{\"projectionDataResponse\":{\"dataSet\":" + plainSet
            + ",\"totalCount\":1,\"projection\":[{\"user_id\":4,\"user_isAnonymous\":false}]},"
              "\"auxItems\":{\"4\":{\"id\":4,\"name\":\"Kis Anna\",\"isDeleted\":false,\"isGuest\":true}}}");
    add("getEscortsForPublishCardDialog", [](Clients& c) { return typed(c.users.getEscortsForPublishCardDialog(ctx())); },
        ctxOnly, nullptr, {}, "[{\"user_id\":2,\"user_displayName\":\"Nagy Bea\"}]");
    add("saveEscortForVisitor", [](Clients& c) { return untyped(c.users.saveEscortForVisitor(1, 2, ctx())); },
        "{\"userID\":1,\"escortID\":2,\"context\":\"\"}", nullptr, {}, {});
    add("saveDataForEditVisitorDialog",
        [](Clients& c) {
            return typed(c.users.saveDataForEditVisitorDialog(sentSet(), {}, false, {}, ctx(), 0, false, false, false));
        },
        "{\"modifiedData\":$DS,\"publishCard\":false,\"licensePlate\":\"\",\"context\":\"\",\"escortID\":0}",
        [](Clients& c) {
            return typed(c.users.saveDataForEditVisitorDialog(sentSet(), QByteArray(), true, QStringLiteral("AB-1"), ctx(),
                                                              4, true, true, true));
        },
        "{\"modifiedData\":$DS,\"image\":\"<NULL>\",\"publishCard\":true,\"licensePlate\":\"AB-1\",\"context\":\"\","
        "\"escortID\":4,\"sendMail\":true,\"sendQRCode\":true,\"activateUser\":true}",
        "{\"first\":[8],\"second\":true}");
    add("getDataForCardListPage",
        [](Clients& c) {
            return typed(c.users.getDataForCardListPage({}, {}, {}, {}, {}, {}, {}, common::CardDisplayFormat::F8h10d, {},
                                                        ctx(), true, true, {}, {}, false));
        },
        "{\"userIds\":[],\"accessGroupIds\":[],\"departmentIds\":[],\"guestTypeIds\":[],\"kinds\":[],\"functions\":[],"
        "\"cardNumber\":\"\",\"format\":\"F8h10d\",\"states\":[],\"context\":\"\"}",
        [](Clients& c) {
            return typed(c.users.getDataForCardListPage({1}, {-1}, {3}, {4}, kinds, functions, QStringLiteral("99"),
                                                        static_cast<common::CardDisplayFormat>(9), states, ctx(), false,
                                                        false, limit, cardOrder, true));
        },
        "{\"userIds\":[1],\"accessGroupIds\":[-1],\"departmentIds\":[3],\"guestTypeIds\":[4],\"kinds\":$KINDS,"
        "\"functions\":$FUNCTIONS,\"cardNumber\":\"99\",\"format\":\"\",\"states\":$STATES,\"context\":\"\","
        "\"showNullAccessGroup\":false,\"showNullDepartment\":false,\"limit\":$LIMIT,"
        "\"order\":[\"card_user_displayName_Descending\"],\"includeFilterData\":true}",
        "{\"dataSet\":" + plainSet + ",\"totalCount\":7,\"projection\":[{\"card_id\":1,\"card_user_displayName\":\"\"}]}");
    add("getDataForCardHistoryDialog", [](Clients& c) { return typed(c.users.getDataForCardHistoryDialog({}, {}, ctx())); },
        ctxOnly, [](Clients& c) { return typed(c.users.getDataForCardHistoryDialog(3, 0, ctx())); },
        "{\"cardId\":3,\"userId\":0,\"context\":\"\"}",
        "{\"dataSet\":" + plainSet + ",\"totalCount\":1,\"projection\":[{\"card_id\":3,\"card_status_state\":2}]}");
    add("getDataForVenueAdmissionSettingsPage",
        [](Clients& c) { return typed(c.users.getDataForVenueAdmissionSettingsPage(ctx())); }, ctxOnly, nullptr, {},
        "{\"first\":" + replySet + ",\"second\":{\"first\":true,\"second\":[\"Printer 1\"]}}");
    add("printTestTicket", [](Clients& c) { return untyped(c.users.printTestTicket({}, {}, ctx())); },
        "{\"printerPath\":\"\",\"settingsData\":\"\",\"context\":\"\"}", nullptr, {}, {});
    add("generateQRUser", [](Clients& c) { return untyped(c.users.generateQRUser(2, {}, ctx())); },
        "{\"configId\":2,\"eventData\":[],\"context\":\"\"}",
        [](Clients& c) { return untyped(c.users.generateQRUser(2, {{1, 2}, {3, 4}}, ctx())); },
        "{\"configId\":2,\"eventData\":[{\"first\":1,\"second\":2},{\"first\":3,\"second\":4}],\"context\":\"\"}", {});
    add("importPhotos", [](Clients& c) { return typed(c.users.importPhotos(bytes, ctx())); },
        "{\"data\":\"AQI=\",\"context\":\"\"}", nullptr, {}, "{\"noUser\":[\"a.jpg\",\"b.jpg\"],\"tooLarge\":[]}");
    add("exportVisitors",
        [](Clients& c) { return typed(c.users.exportVisitors({}, {}, {}, {}, {}, {}, {}, {}, formats(), theme(), ctx(), {})); },
        "{\"cardNumber\":\"\",\"plateNumber\":\"\",\"selectedVisitorTypeIds\":[],\"selectedCompanyIds\":[],"
        "\"selectedVisitorsIds\":[],\"formats\":$FORMATS,\"theme\":$THEME,\"context\":\"\"}",
        [](Clients& c) {
            return typed(c.users.exportVisitors(true, false, true, QStringLiteral("1"), QStringLiteral("P"), {1}, {2}, {3},
                                                formats(), theme(), ctx(), visitorsOrder));
        },
        "{\"isActive\":true,\"isAnonymous\":false,\"hasCard\":true,\"cardNumber\":\"1\",\"plateNumber\":\"P\","
        "\"selectedVisitorTypeIds\":[1],\"selectedCompanyIds\":[2],\"selectedVisitorsIds\":[3],\"formats\":$FORMATS,"
        "\"theme\":$THEME,\"context\":\"\",\"order\":[\"user_displayName_Ascending\"]}",
        replyFile);
    add("exportUsers", [](Clients& c) { return typed(c.users.exportUsers({}, formats(), theme(), ctx())); },
        "{\"userIds\":[],\"formats\":$FORMATS,\"theme\":$THEME,\"context\":\"\"}", nullptr, {}, replyFile);
    add("exportCards",
        [](Clients& c) {
            return typed(c.users.exportCards({}, {}, {}, {}, {}, {}, {}, common::CardDisplayFormat::F6h10d, {}, true, true,
                                             {}, formats(), theme(), ctx()));
        },
        "{\"userIds\":[],\"accessGroupIds\":[],\"departmentIds\":[],\"guestTypeIds\":[],\"kinds\":[],\"functions\":[],"
        "\"cardNumber\":\"\",\"format\":\"F6h10d\",\"states\":[],\"showNullAccessGroup\":true,\"showNullDepartment\":true,"
        "\"order\":[],\"formats\":$FORMATS,\"theme\":$THEME,\"context\":\"\"}",
        nullptr, {}, replyFile);
    add("usersForPermanentDeletionExist", [](Clients& c) { return typed(c.users.usersForPermanentDeletionExist(ctx(), true)); },
        "{\"context\":\"\",\"isGuest\":true}", nullptr, {}, "false");
    add("getDataForPermanentUserDeletionDialog",
        [](Clients& c) { return typed(c.users.getDataForPermanentUserDeletionDialog(ctx(), false)); },
        "{\"context\":\"\",\"isGuest\":false}", nullptr, {}, "{\"first\":" + replySet + ",\"second\":{\"3\":true}}");
    add("exportCertificates",
        [](Clients& c) {
            return typed(c.users.exportCertificates({}, {}, {}, {}, {}, {}, {}, {}, {}, formats(), ctx()));
        },
        "{\"userIds\":[],\"certificateIds\":[],\"issuerIds\":[],\"supervisorUserIds\":[],\"issuedOnFrom\":\"\","
        "\"issuedOnTo\":\"\",\"expiresAfter\":\"\",\"expiresBefore\":\"\",\"order\":[],\"format\":$FORMATS,\"context\":\"\"}",
        nullptr, {}, replyFile);
    add("getVisitorCompanies", [](Clients& c) { return typed(c.users.getVisitorCompanies(ctx())); }, ctxOnly, nullptr, {},
        "{\"first\":" + replySet + ",\"second\":{}}");
    add("saveVisitorCompanies", [](Clients& c) { return untyped(c.users.saveVisitorCompanies(ctx(), sentSet())); },
        "{\"context\":\"\",\"dataSet\":$DS}", nullptr, {}, {});
    add("sendQRCodeForUserInEmail", [](Clients& c) { return untyped(c.users.sendQRCodeForUserInEmail(4, 9, ctx())); },
        "{\"userId\":4,\"cardId\":9,\"context\":\"\"}", nullptr, {}, {});
    return cases;
}

std::vector<MethodCase> uploadCases()
{
    const auto key = [](const char* method) { return QStringLiteral("UploadAPIService/") + QLatin1String(method); };
    const QByteArray ctxOnly = "{\"context\":\"\"}";
    std::vector<MethodCase> cases;
    const auto add = [&](const char* name, std::function<Call(Clients&)> minimal, QByteArray minimalBody,
                         std::function<Call(Clients&)> full, QByteArray fullBody, QByteArray reply, QByteArray result = {}) {
        cases.push_back({key(name), std::move(minimal), expand(minimalBody), std::move(full), expand(fullBody),
                         expand(reply), expand(result)});
    };
    add("initUpload", [](Clients& c) { return untyped(c.upload.initUpload({}, ctx(), nullptr)); },
        "{\"acuIds\":[],\"context\":\"\",\"queuedCallback\":{\"polymorphic_id\":0}}",
        [](Clients& c) { return untyped(c.upload.initUpload({7}, ctx(), queuedCallback)); },
        "{\"acuIds\":[7],\"context\":\"\",\"queuedCallback\":$CB1}", {});
    add("cancelUpload", [](Clients& c) { return untyped(c.upload.cancelUpload({}, ctx())); },
        "{\"acuIds\":[],\"context\":\"\"}", nullptr, {}, {});
    add("cancelUploadRequest", [](Clients& c) { return untyped(c.upload.cancelUploadRequest(ctx(), QUuid())); },
        "{\"context\":\"\",\"token\":\"{00000000-0000-0000-0000-000000000000}\"}", nullptr, {}, {});
    add("isUploading", [](Clients& c) { return typed(c.upload.isUploading()); }, "{}", nullptr, {}, "true");
    add("isAcuUploading", [](Clients& c) { return typed(c.upload.isAcuUploading(7)); }, "{\"acuId\":7}", nullptr, {},
        "false");
    add("getUploadingAcuIds", [](Clients& c) { return typed(c.upload.getUploadingAcuIds()); }, "{}", nullptr, {}, "[3,1]");
    add("immediateUpload", [](Clients& c) { return untyped(c.upload.immediateUpload({}, {}, {}, ctx(), nullptr)); },
        "{\"cardIds\":[],\"userIds\":[],\"groupIds\":[],\"context\":\"\"}",
        [](Clients& c) { return untyped(c.upload.immediateUpload({1}, {2}, {3}, ctx(), uploadCallback)); },
        "{\"cardIds\":[1],\"userIds\":[2],\"groupIds\":[3],\"context\":\"\",\"callback\":$CB1}", {});
    add("getDataForUploadButton", [](Clients& c) { return typed(c.upload.getDataForUploadButton()); }, "{}", nullptr, {},
        "{\"inProgress\":true,\"schedule\":\"2024-01-02 03:04:05.006\",\"changesWaiting\":true}",
        "waiting/2024-01-02T03:04:05/running");
    add("getDataForUploadPage", [](Clients& c) { return typed(c.upload.getDataForUploadPage(ctx())); }, ctxOnly, nullptr,
        {}, replySet);
    add("getPendingChangeData", [](Clients& c) { return typed(c.upload.getPendingChangeData(ctx())); }, ctxOnly, nullptr,
        {},
        "[{\"key\":{\"polymorphic_id\":1073741824,\"ptr_wrapper\":{\"id\":2147483649,\"data\":{\"id\":5,\"fields\":{}}}},"
        "\"value\":{\"User\":{\"u7\":[{\"first\":1,\"second\":2}]}}},"
        "{\"key\":{\"polymorphic_id\":0},\"value\":{}}]",
        "5:User:u7:1/2");
    add("getDataForUploadDialog", [](Clients& c) { return typed(c.upload.getDataForUploadDialog(ctx())); }, ctxOnly,
        nullptr, {}, replySet);
    add("getUploadStatus", [](Clients& c) { return typed(c.upload.getUploadStatus(ctx(), {})); }, ctxOnly,
        [](Clients& c) { return typed(c.upload.getUploadStatus(ctx(), {12})); }, "{\"context\":\"\",\"acuIds\":[12]}",
        "{\"12\":{\"message\":\"done\",\"isEnded\":true,\"hasFailure\":false,\"warnings\":[\"w\"]}}");
    add("getUploadSchedule", [](Clients& c) { return typed(c.upload.getUploadSchedule()); }, "{}", nullptr, {}, "$T1");
    add("scheduleUpload", [](Clients& c) { return untyped(c.upload.scheduleUpload({}, ctx())); },
        "{\"dateTime\":\"\",\"context\":\"\"}", [](Clients& c) { return untyped(c.upload.scheduleUpload(t1, ctx())); },
        "{\"dateTime\":$T1,\"context\":\"\"}", {});
    add("getDataForUploadHistoryPage",
        [](Clients& c) { return typed(c.upload.getDataForUploadHistoryPage({}, {}, {}, {}, {}, ctx(), {}, {}, false)); },
        "{\"dateFrom\":\"\",\"dateTo\":\"\",\"methods\":[],\"acuIds\":[],\"adminIds\":[],\"context\":\"\"}",
        [](Clients& c) {
            return typed(c.upload.getDataForUploadHistoryPage(t1, t1, methods, {1}, {2}, ctx(), limit, logOrder, true));
        },
        "{\"dateFrom\":$T1,\"dateTo\":$T1,\"methods\":$METHODS,\"acuIds\":[1],\"adminIds\":[2],\"context\":\"\","
        "\"limit\":$LIMIT,\"order\":[\"uploadlog_transactions_started_Descending\"],\"includeFilterData\":true}",
        "{\"dataSet\":" + plainSet + ",\"totalCount\":1,\"projection\":[{\"uploadlog_id\":3,\"uploadlog_message\":\"ok\"}]}");
    add("getDataForViewUploadChangesDialog", [](Clients& c) { return typed(c.upload.getDataForViewUploadChangesDialog(8, ctx())); },
        "{\"transactionId\":8,\"context\":\"\"}", nullptr, {}, replySet);
    add("resetPendingChangeCache", [](Clients& c) { return untyped(c.upload.resetPendingChangeCache()); }, "{}", nullptr,
        {}, {});
    add("getPendingChangeCache", [](Clients& c) { return typed(c.upload.getPendingChangeCache()); }, "{}", nullptr, {},
        "{\"acu-5\":{\"3\":{\"9\":[{\"polymorphic_id\":1073741824,\"ptr_wrapper\":{\"id\":2147483649,\"data\":{\"id\":21,"
        "\"fields\":{}}}},{\"polymorphic_id\":1073741824,\"ptr_wrapper\":{\"id\":1}}]}}}",
        "acu-5:3:9:21");
    return cases;
}

std::vector<MethodCase> fileCases()
{
    const auto key = [](const char* method) { return QStringLiteral("UploadFileService/") + QLatin1String(method); };
    const QByteArray nullUuid = "\"{00000000-0000-0000-0000-000000000000}\"";
    return {
        {key("getUserImage"), [](Clients& c) { return typed(c.files.getUserImage(4)); }, "{\"userId\":4}", nullptr, {},
         "\"AQI=\"", {}},
        {key("storeFile"), [](Clients& c) { return typed(c.files.storeFile(bytes)); }, "{\"data\":\"AQI=\"}", nullptr, {},
         "\"99999999-8888-7777-6666-555555555555\"", "\"{99999999-8888-7777-6666-555555555555}\""},
        {key("getFile"), [](Clients& c) { return typed(c.files.getFile(QUuid())); }, "{\"uuid\":" + nullUuid + "}",
         nullptr, {}, "\"<NULL>\"", {}},
        {key("removeFile"), [](Clients& c) { return untyped(c.files.removeFile(QUuid())); }, "{\"uuid\":" + nullUuid + "}",
         nullptr, {}, {}, {}},
    };
}

} // namespace groupu_methods_test

using namespace groupu_methods_test;

class GroupUMethodsTest : public groupu_test::GroupUFixture
{
protected:
    // Runs one call against the scripted reply and checks what went out and what came back.
    void checkCall(const MethodCase& row, const std::function<Call(Clients&)>& make, const QByteArray& body)
    {
        const QByteArray expected = row.result.isEmpty() && !row.replyData.isEmpty() ? compactJson(row.replyData) : row.result;
        checkCallWith(row, Clients{*users, *upload, *files}, make, body, expected);
    }
};

TEST_F(GroupUMethodsTest, EveryMethodSendsItsMembersAndDeliversItsResult)
{
    std::vector<MethodCase> cases = usersCases();
    EXPECT_EQ(cases.size(), 68u);
    for (auto rows : {uploadCases(), fileCases()})
        cases.insert(cases.end(), rows.begin(), rows.end());
    const QSet<QString> keys = checkEveryRow(
        cases, [this](const MethodCase& row, const auto& make, const QByteArray& body) { checkCall(row, make, body); });
    EXPECT_EQ(keys.size(), 90);
}
