#include "tests/remote/groups/GroupSFixture.h"

#include <functional>
#include <vector>

// Every remote method of the two settings services against the fake server: the path it reaches,
// its body with the least and with every argument given (members, order, omissions), and the result
// its task delivers from a reply.
namespace groups_methods_test {

using namespace groups_test;
namespace common = orvane::common;
namespace db = orvane::db;
using Api = common::ISettingsAPIService;
using Settings = common::ISettingsService;

using proxy_group_test::Call;
using proxy_group_test::untyped;

template<class T>
Call typed(const std::shared_ptr<AsyncFunction<T>>& task)
{
    return {task, [task] { return written(task->getResult()); }};
}

struct Clients
{
    Api& api;
    Settings& settings;
};

using MethodCase = proxy_group_test::MethodCase<Clients>;

common::CallerContext context()
{
    common::CallerContext c;
    c.companyId_ = 3; // never travels
    return c;
}
const QUuid sentToken(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
const QUuid session(QStringLiteral("{22222222-3333-4444-5555-666666666666}"));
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
common::ACUDiscoveryResponse acu()
{
    common::ACUDiscoveryResponse a;
    a.serial_ = QStringLiteral("S-1");
    a.groupCode_ = 7;
    a.ipAddress_ = QHostAddress(QStringLiteral("192.168.1.10"));
    a.udpPort_ = 4000;
    a.acuProtocol_ = static_cast<db::ACUProtocol>(2);
    a.firmwareCustomization_ = 255;
    return a;
}
const QByteArray acuJson =
    "{\"serial\":\"S-1\",\"macAddress\":\"\",\"groupCode\":7,\"ipAddress\":\"192.168.1.10\",\"netMask\":\"\","
    "\"gateway\":\"\",\"udpPort\":4000,\"tcpPort\":0,\"firmwareVersion\":\"\",\"hardwareVersion\":\"\","
    "\"acuProtocol\":2,\"localIpAddress\":\"\",\"name\":\"\",\"psuType\":0,\"extType\":0,\"customHost\":\"\","
    "\"firmwareCustomization\":255}";
const auto firmwareCallback = std::make_shared<common::Callback<common::FirmwareProgress>>(
    [](common::FirmwareProgress) {}, callbackToken, nullptr);
const auto uploadCallback = std::make_shared<common::Callback<bool>>([](bool) {}, callbackToken, nullptr);
const auto preferenceCallback = std::make_shared<common::Callback<common::AdminPreferenceData>>(
    [](common::AdminPreferenceData) {}, callbackToken, nullptr);
const auto filterCallback = std::make_shared<common::Callback<common::FiltersWithType>>(
    [](common::FiltersWithType) {}, callbackToken, nullptr);
const db::SettingsDataKey smtpPassword = static_cast<db::SettingsDataKey>(34);
const db::SettingsDataKey devicePassword = static_cast<db::SettingsDataKey>(0);

QByteArray expand(QByteArray text)
{
    text.replace("$DS", written(sentSet()));
    text.replace("$FORMATS", written(formats()));
    text.replace("$THEME", written(theme()));
    text.replace("$ACU", acuJson);
    text.replace("$SESSION", "\"" + session.toString().toUtf8() + "\"");
    text.replace("$CB", "{\"polymorphic_id\":1073741824,\"ptr_wrapper\":{\"id\":2147483649,\"data\":{\"token\":\""
                            + callbackToken.toString().toUtf8() + "\"}}}");
    return text;
}

const QByteArray replySet = "{\"polymorphic_id\":1073741824,\"ptr_wrapper\":{\"id\":2147483649,\"data\":{\"token\":"
                            "\"{99999999-8888-7777-6666-555555555555}\",\"entities\":{},\"relations\":{}}}}";
const QByteArray replyFile = "{\"name\":\"x.xlsx\",\"language\":\"hu\",\"data\":\"AAEC\",\"metaData\":{}}";
const QByteArray replyUserData = "{\"dataSet\":{\"token\":\"{99999999-8888-7777-6666-555555555555}\",\"entities\":{},"
                                 "\"relations\":{}},\"userData\":{\"UnBindablePorts\":{\"type\":\"int\",\"value\":4}}}";
const QByteArray replyImport = "{\"errors\":[],\"toCreate\":2,\"toUpdate\":1,\"importLanguage\":\"hu\"}";
const QByteArray replyCounts =
    "{\"userCount\":1,\"guestCount\":2,\"eventCount\":3,\"uploadLogCount\":4,\"worktimeCacheEntryCount\":5,"
    "\"automatedReportLogCount\":6,\"emailLogCount\":7,\"vehicleCount\":8,\"vehicleHistoryCount\":9}";

using DS = std::shared_ptr<common::DataSet>;
using DataSetByContext = std::shared_ptr<AsyncFunction<DS>> (Api::*)(common::CallerContext);
using VoidByContext = std::shared_ptr<AsyncTask> (Api::*)(common::CallerContext);
using VoidBySet = std::shared_ptr<AsyncTask> (Api::*)(DS, common::CallerContext);
using DataSetByNothing = std::shared_ptr<AsyncFunction<DS>> (Api::*)();
using VoidByNothing = std::shared_ptr<AsyncTask> (Api::*)();
using VoidByIds = std::shared_ptr<AsyncTask> (Api::*)(QList<int>, common::CallerContext);
using VoidById = std::shared_ptr<AsyncTask> (Api::*)(int, common::CallerContext);
using DataSetByOptionalId = std::shared_ptr<AsyncFunction<DS>> (Api::*)(std::experimental::optional<int>,
                                                                        common::CallerContext);
using VoidBySession = std::shared_ptr<AsyncTask> (Api::*)(QUuid, common::CallerContext);
using CountsBySession = std::shared_ptr<AsyncFunction<common::DataHandlingResult>> (Api::*)(QUuid, common::CallerContext);
using ImportCheck = std::shared_ptr<AsyncFunction<common::ImportError>> (Api::*)(QByteArray, common::ExportFormats,
                                                                                  common::CallerContext);
using Import = std::shared_ptr<AsyncTask> (Api::*)(QByteArray, common::ExportFormats, common::CallerContext);
using Relay = std::shared_ptr<AsyncTask> (Api::*)(int, bool, bool, common::CallerContext, common::OptionalPort);
using NameCheck = std::shared_ptr<AsyncFunction<bool>> (Api::*)(QString);
using VoidByAcu = std::shared_ptr<AsyncTask> (Api::*)(int);
using VoidByValue = std::function<std::shared_ptr<AsyncTask>(Settings&)>;

QString apiKey(const char* method)
{
    return QStringLiteral("SettingsAPIService/") + QLatin1String(method);
}
QString settingsKey(const char* method)
{
    return QStringLiteral("SettingsService/") + QLatin1String(method);
}

std::vector<MethodCase> apiCases()
{
    const QByteArray ctx = "{\"context\":\"\"}";
    const QByteArray none = "{}";
    std::vector<MethodCase> cases;
    const auto add = [&cases](const char* name, std::function<Call(Clients&)> minimal, QByteArray minimalBody,
                              std::function<Call(Clients&)> full, QByteArray fullBody, QByteArray reply,
                              QByteArray result = {}) {
        cases.push_back({apiKey(name), std::move(minimal), expand(minimalBody), std::move(full), expand(fullBody),
                         std::move(reply), std::move(result)});
    };

    const std::pair<const char*, DataSetByContext> contextLoads[] = {
        {"getDataForDataHandlingPage", &Api::getDataForDataHandlingPage},
        {"getDataForRecordingRulesTab", &Api::getDataForRecordingRulesTab},
        {"getDataForEmailNotificationRulesTab", &Api::getDataForEmailNotificationRulesTab},
        {"getDataForLPRWidgetBase", &Api::getDataForLPRWidgetBase},
        {"getDataForBruteforceBannedOperatorsDialog", &Api::getDataForBruteforceBannedOperatorsDialog},
        {"getDataForOperatorsPage", &Api::getDataForOperatorsPage},
        {"getDataForManageOperatorGroupsDialog", &Api::getDataForManageOperatorGroupsDialog},
        {"getDataForOperatorWorktimeTab", &Api::getDataForOperatorWorktimeTab},
        {"getDataForManageCompaniesTab", &Api::getDataForManageCompaniesTab},
        {"getDataForAdministratorMigrationDialog", &Api::getDataForAdministratorMigrationDialog},
        {"getDataForCompanyOperatorsTab", &Api::getDataForCompanyOperatorsTab},
    };
    for (const auto& [name, method] : contextLoads)
        add(name, [m = method](Clients& c) { return typed((c.api.*m)(context())); }, ctx, nullptr, {}, replySet);
    const std::pair<const char*, VoidByContext> contextCommands[] = {
        {"cancelAllDisasters", &Api::cancelAllDisasters},
        {"reconnectAllLPRs", &Api::reconnectAllLPRs},
    };
    for (const auto& [name, method] : contextCommands)
        add(name, [m = method](Clients& c) { return untyped((c.api.*m)(context())); }, ctx, nullptr, {}, {});
    const std::pair<const char*, DataSetByNothing> plainLoads[] = {
        {"getDataForControllersPage", &Api::getDataForControllersPage},
        {"getDataForEvacuationSettingsPage", &Api::getDataForEvacuationSettingsPage},
        {"getDataForDisasterPlanTab", &Api::getDataForDisasterPlanTab},
        {"getDataForAssignCamerasDialog", &Api::getDataForAssignCamerasDialog},
    };
    for (const auto& [name, method] : plainLoads)
        add(name, [m = method](Clients& c) { return typed((c.api.*m)()); }, none, nullptr, {}, replySet);
    const std::pair<const char*, VoidByNothing> plainCommands[] = {
        {"testCommunication", &Api::testCommunication},
        {"syncDevicesTime", &Api::syncDevicesTime},
        {"checkEvacuationAccess", &Api::checkEvacuationAccess},
        {"testSMTPConnection", &Api::testSMTPConnection},
    };
    for (const auto& [name, method] : plainCommands)
        add(name, [m = method](Clients& c) { return untyped((c.api.*m)()); }, none, nullptr, {}, {});
    // Saves hand their change set over and send it first.
    const std::pair<const char*, VoidBySet> saves[] = {
        {"saveDataForDataHandlingPage", &Api::saveDataForDataHandlingPage},
        {"saveDataForEvacuationSettingsPage", &Api::saveDataForEvacuationSettingsPage},
        {"saveDataForDisasterPlanTab", &Api::saveDataForDisasterPlanTab},
        {"saveDataForCamerasTab", &Api::saveDataForCamerasTab},
        {"saveDataForRecordingRulesTab", &Api::saveDataForRecordingRulesTab},
        {"saveDataForEmailNotificationRulesTab", &Api::saveDataForEmailNotificationRulesTab},
        {"saveDataForAssignCamerasDialog", &Api::saveDataForAssignCamerasDialog},
        {"saveDataForNewVehicleGroupDialog", &Api::saveDataForNewVehicleGroupDialog},
        {"saveDataForNewVehicleDialog", &Api::saveDataForNewVehicleDialog},
        {"saveDataForAddLPRDialog", &Api::saveDataForAddLPRDialog},
        {"saveDataForManageFiltersDialog", &Api::saveDataForManageFiltersDialog},
        {"saveDataForEditOperatorDialog", &Api::saveDataForEditOperatorDialog},
        {"saveDataForManageOperatorGroupsDialog", &Api::saveDataForManageOperatorGroupsDialog},
        {"saveDataForOperatorWorktimeTab", &Api::saveDataForOperatorWorktimeTab},
        {"saveDataForCompanyOperatorsTab", &Api::saveDataForCompanyOperatorsTab},
    };
    for (const auto& [name, method] : saves)
        add(name, [m = method](Clients& c) { return untyped((c.api.*m)(sentSet(), context())); },
            "{\"modifiedData\":$DS,\"context\":\"\"}", nullptr, {}, {});
    const std::pair<const char*, VoidByIds> idCommands[] = {
        {"removeAcu", &Api::removeAcu},
        {"removeRecordingRules", &Api::removeRecordingRules},
        {"removeCameras", &Api::removeCameras},
        {"removeEmailNotificationRule", &Api::removeEmailNotificationRule},
        {"removeLPRs", &Api::removeLPRs},
        {"forgiveBannedOperators", &Api::forgiveBannedOperators},
        {"saveDataForPermanentCompanyDeletionDialog", &Api::saveDataForPermanentCompanyDeletionDialog},
    };
    const std::map<QByteArray, QByteArray> idMembers = {
        {"removeAcu", "acuIds"}, {"removeRecordingRules", "ruleIds"}, {"removeCameras", "cameraId"},
        {"removeEmailNotificationRule", "ruleIds"}, {"removeLPRs", "lprIds"}, {"forgiveBannedOperators", "operatorIds"},
        {"saveDataForPermanentCompanyDeletionDialog", "companyIds"}};
    for (const auto& [name, method] : idCommands)
        add(name, [m = method](Clients& c) { return untyped((c.api.*m)({}, context())); },
            "{\"" + idMembers.at(name) + "\":[],\"context\":\"\"}",
            [m = method](Clients& c) { return untyped((c.api.*m)({4, 2}, context())); },
            "{\"" + idMembers.at(name) + "\":[4,2],\"context\":\"\"}", {});
    const std::pair<const char*, VoidById> oneIdCommands[] = {
        {"deleteTamperInfo", &Api::deleteTamperInfo},
        {"removeRecordingRule", &Api::removeRecordingRule},
        {"removeCamera", &Api::removeCamera},
        {"removeManagedCompanies", &Api::removeManagedCompanies},
    };
    const std::map<QByteArray, QByteArray> oneIdMembers = {{"deleteTamperInfo", "acuId"},
                                                           {"removeRecordingRule", "ruleId"},
                                                           {"removeCamera", "cameraId"},
                                                           {"removeManagedCompanies", "companyToRemove"}};
    for (const auto& [name, method] : oneIdCommands)
        add(name, [m = method](Clients& c) { return untyped((c.api.*m)(5, context())); },
            "{\"" + oneIdMembers.at(name) + "\":5,\"context\":\"\"}", nullptr, {}, {});
    const std::pair<const char*, DataSetByOptionalId> optionalLoads[] = {
        {"getDataForEditControllerDialog", &Api::getDataForEditControllerDialog},
        {"getDataForAddLPRDialog", &Api::getDataForAddLPRDialog},
        {"getDataForEditOperatorDialog", &Api::getDataForEditOperatorDialog},
    };
    const std::map<QByteArray, QByteArray> optionalMembers = {{"getDataForEditControllerDialog", "acuId"},
                                                              {"getDataForAddLPRDialog", "lprId"},
                                                              {"getDataForEditOperatorDialog", "adminId"}};
    for (const auto& [name, method] : optionalLoads)
        add(name, [m = method](Clients& c) { return typed((c.api.*m)({}, context())); }, ctx,
            [m = method](Clients& c) { return typed((c.api.*m)(0, context())); },
            "{\"" + optionalMembers.at(name) + "\":0,\"context\":\"\"}", replySet);
    const std::pair<const char*, CountsBySession> deletions[] = {
        {"historicDeletionForDataHandling", &Api::historicDeletionForDataHandling},
        {"permanentDeletionForDataHandling", &Api::permanentDeletionForDataHandling},
    };
    for (const auto& [name, method] : deletions)
        add(name, [m = method](Clients& c) { return typed((c.api.*m)(session, context())); },
            "{\"session\":$SESSION,\"context\":\"\"}", nullptr, {}, replyCounts);
    add("closeDataHandlingSession", [](Clients& c) { return untyped(c.api.closeDataHandlingSession(session, context())); },
        "{\"session\":$SESSION,\"context\":\"\"}", nullptr, {}, {});
    const std::pair<const char*, ImportCheck> importChecks[] = {
        {"canImportVehicles", &Api::canImportVehicles}, {"canImportOperators", &Api::canImportOperators}};
    for (const auto& [name, method] : importChecks)
        add(name, [m = method](Clients& c) { return typed((c.api.*m)(QByteArray(), formats(), context())); },
            "{\"data\":\"<NULL>\",\"formats\":$FORMATS,\"context\":\"\"}",
            [m = method](Clients& c) { return typed((c.api.*m)(QByteArray("\x00\x01\x02", 3), formats(), context())); },
            "{\"data\":\"AAEC\",\"formats\":$FORMATS,\"context\":\"\"}", replyImport);
    const std::pair<const char*, Import> imports[] = {{"importVehicles", &Api::importVehicles},
                                                       {"importOperators", &Api::importOperators}};
    for (const auto& [name, method] : imports)
        add(name, [m = method](Clients& c) { return untyped((c.api.*m)(QByteArray(""), formats(), context())); },
            "{\"data\":\"\",\"formats\":$FORMATS,\"context\":\"\"}", nullptr, {}, {});
    const std::pair<const char*, Relay> relays[] = {{"activateAuxRelay", &Api::activateAuxRelay},
                                                     {"deactivateAuxRelay", &Api::deactivateAuxRelay}};
    for (const auto& [name, method] : relays)
        add(name, [m = method](Clients& c) { return untyped((c.api.*m)(3, true, false, context(), {})); },
            "{\"acuId\":3,\"relay1\":true,\"relay2\":false,\"context\":\"\"}",
            [m = method](Clients& c) { return untyped((c.api.*m)(3, false, true, context(), quint16(0))); },
            "{\"acuId\":3,\"relay1\":false,\"relay2\":true,\"context\":\"\",\"timer\":0}", {});
    const std::pair<const char*, NameCheck> nameChecks[] = {{"isControllerNameFree", &Api::isControllerNameFree},
                                                             {"isDoorNameFree", &Api::isDoorNameFree}};
    for (const auto& [name, method] : nameChecks)
        add(name, [m = method](Clients& c) { return typed((c.api.*m)(QStringLiteral("Front"))); },
            "{\"name\":\"Front\"}", nullptr, {}, "true");
    add("isControllerSerialFree", [](Clients& c) { return typed(c.api.isControllerSerialFree(QString())); },
        "{\"serial\":\"\"}", nullptr, {}, "false");
    const std::pair<const char*, VoidByAcu> monitors[] = {{"monitorAcuInitialization", &Api::monitorAcuInitialization},
                                                           {"monitorAcuFirmwareUpgrade", &Api::monitorAcuFirmwareUpgrade}};
    for (const auto& [name, method] : monitors)
        add(name, [m = method](Clients& c) { return untyped((c.api.*m)(9)); }, "{\"acuId\":9}", nullptr, {}, {});

    // The methods of a form of their own.
    add("startDiscovery", [](Clients& c) { return untyped(c.api.startDiscovery(false)); }, none,
        [](Clients& c) { return untyped(c.api.startDiscovery(true)); }, "{\"searchLocked\":true}", {});
    add("getNextFreeIP", [](Clients& c) { return typed(c.api.getNextFreeIP()); }, none, nullptr, {}, "\"10.0.0.7\"");
    add("getFreeIPCount", [](Clients& c) { return typed(c.api.getFreeIPCount()); }, none, nullptr, {}, "-3");
    add("getDataForControllerDatasheet",
        [](Clients& c) { return typed(c.api.getDataForControllerDatasheet(6, context())); },
        "{\"acuId\":6,\"context\":\"\"}", nullptr, {}, replySet);
    add("saveDataForEditControllerDialog",
        [](Clients& c) { return untyped(c.api.saveDataForEditControllerDialog(6, sentSet(), context())); },
        "{\"acuId\":6,\"modifiedData\":$DS,\"context\":\"\"}", nullptr, {}, {});
    add("getDataForExecuteRulesDialog", [](Clients& c) { return typed(c.api.getDataForExecuteRulesDialog(context())); },
        ctx, nullptr, {}, "\"{22222222-3333-4444-5555-666666666666}\"");
    add("exportForDataHandling", [](Clients& c) { return typed(c.api.exportForDataHandling(session, context())); },
        "{\"session\":$SESSION,\"context\":\"\"}", nullptr, {}, replyFile);
    add("uploadForDataHandling", [](Clients& c) { return untyped(c.api.uploadForDataHandling(session, nullptr, context())); },
        "{\"session\":$SESSION,\"callback\":{\"polymorphic_id\":0},\"context\":\"\"}",
        [](Clients& c) { return untyped(c.api.uploadForDataHandling(session, uploadCallback, context())); },
        "{\"session\":$SESSION,\"callback\":$CB,\"context\":\"\"}", {});
    add("registerControllers", [](Clients& c) { return typed(c.api.registerControllers({}, context())); },
        "{\"discoveredAcus\":[],\"context\":\"\"}",
        [](Clients& c) { return typed(c.api.registerControllers({acu()}, context())); },
        "{\"discoveredAcus\":[$ACU],\"context\":\"\"}", "{\"S-1\":12,\"S-2\":13}");
    add("replaceAcu", [](Clients& c) { return typed(c.api.replaceAcu(4, acu(), context())); },
        "{\"oldAcuId\":4,\"replacementAcu\":$ACU,\"context\":\"\"}", nullptr, {}, "{\"S-1\":4}");
    add("resetAndUploadAcus", [](Clients& c) { return untyped(c.api.resetAndUploadAcus({1}, context(), false)); },
        "{\"acuIds\":[1],\"context\":\"\"}",
        [](Clients& c) { return untyped(c.api.resetAndUploadAcus({1}, context(), true)); },
        "{\"acuIds\":[1],\"context\":\"\",\"ignoreEvents\":true}", {});
    add("upgradeFirmware", [](Clients& c) { return untyped(c.api.upgradeFirmware({1}, context(), nullptr)); },
        "{\"acuIds\":[1],\"context\":\"\"}",
        [](Clients& c) { return untyped(c.api.upgradeFirmware({1}, context(), firmwareCallback)); },
        "{\"acuIds\":[1],\"context\":\"\",\"callback\":$CB}", {});
    add("setDevicePassword",
        [](Clients& c) { return untyped(c.api.setDevicePassword(QByteArray("\x01\x02\x03", 3), context())); },
        "{\"passwordHash\":\"AQID\",\"context\":\"\"}", nullptr, {}, {});
    add("rebootAcu", [](Clients& c) { return untyped(c.api.rebootAcu(2, false)); }, "{\"acuId\":2}",
        [](Clients& c) { return untyped(c.api.rebootAcu(2, true)); }, "{\"acuId\":2,\"clear\":true}", {});
    add("setAcuIp",
        [](Clients& c) {
            return untyped(c.api.setAcuIp(2, QHostAddress(QStringLiteral("10.1.2.3")), QHostAddress(), QHostAddress(),
                                          {}, context()));
        },
        "{\"acuId\":2,\"ip\":\"10.1.2.3\",\"mask\":\"\",\"gateway\":\"\",\"context\":\"\"}",
        [](Clients& c) {
            return untyped(c.api.setAcuIp(2, QHostAddress(QStringLiteral("10.1.2.3")),
                                          QHostAddress(QStringLiteral("255.255.255.0")),
                                          QHostAddress(QStringLiteral("10.1.2.1")), quint16(0), context()));
        },
        "{\"acuId\":2,\"ip\":\"10.1.2.3\",\"mask\":\"255.255.255.0\",\"gateway\":\"10.1.2.1\",\"udpPort\":0,"
        "\"context\":\"\"}",
        {});
    add("getListeningSockets", [](Clients& c) { return typed(c.api.getListeningSockets()); }, none, nullptr, {},
        "[{\"first\":3232235786,\"second\":4000}]");
    add("isServerSocketListening", [](Clients& c) { return typed(c.api.isServerSocketListening()); }, none, nullptr, {},
        "[4000,65535]");
    add("setServiceMode", [](Clients& c) { return untyped(c.api.setServiceMode(2, true, context())); },
        "{\"acuId\":2,\"service\":true,\"context\":\"\"}", nullptr, {}, {});
    add("getDataForEvacuationHistoryPage",
        [](Clients& c) { return typed(c.api.getDataForEvacuationHistoryPage({}, QDateTime(), QDateTime())); },
        "{\"areaIds\":[],\"from\":\"\",\"to\":\"\"}", nullptr, {}, replySet);
    add("getDataForCamerasTab", [](Clients& c) { return typed(c.api.getDataForCamerasTab(context())); }, ctx, nullptr,
        {}, replyUserData);
    add("getDataForParkingManagementPage",
        [](Clients& c) { return typed(c.api.getDataForParkingManagementPage(context())); }, ctx, nullptr, {},
        replyUserData);
    add("saveDataForAddCameraDialog",
        [](Clients& c) { return typed(c.api.saveDataForAddCameraDialog(sentSet(), context())); },
        "{\"modifiedData\":$DS,\"context\":\"\"}", nullptr, {}, "41");
    add("exportVehicles", [](Clients& c) { return typed(c.api.exportVehicles({-1}, formats(), context())); },
        "{\"userIds\":[-1],\"formats\":$FORMATS,\"context\":\"\"}", nullptr, {}, replyFile);
    add("getDataForManageFiltersDialog",
        [](Clients& c) { return typed(c.api.getDataForManageFiltersDialog({}, context())); }, ctx,
        [](Clients& c) {
            return typed(c.api.getDataForManageFiltersDialog(static_cast<db::SavedFilterFilterType>(3), context()));
        },
        "{\"type\":\"3\",\"context\":\"\"}", replySet);
    add("exportOperators",
        [](Clients& c) { return typed(c.api.exportOperators({}, formats(), context(), theme(), false)); },
        "{\"operatorIds\":[],\"formats\":$FORMATS,\"context\":\"\",\"theme\":$THEME}",
        [](Clients& c) { return typed(c.api.exportOperators({1}, formats(), context(), theme(), true)); },
        "{\"operatorIds\":[1],\"formats\":$FORMATS,\"context\":\"\",\"theme\":$THEME,\"sortByIds\":true}", replyFile);
    add("getDataForFolderSettings", [](Clients& c) { return typed(c.api.getDataForFolderSettings(context())); }, ctx,
        nullptr, {}, "{\"first\":{\"first\":true,\"second\":\"/data\"},\"second\":{\"5\":{\"first\":false,\"second\":\"/x\"}}}");
    add("saveDataForFolderSettings", [](Clients& c) { return untyped(c.api.saveDataForFolderSettings({}, context())); },
        "{\"changedData\":{},\"context\":\"\"}",
        [](Clients& c) {
            return untyped(c.api.saveDataForFolderSettings(
                {{static_cast<db::SettingsDataKey>(7), QStringLiteral("/b")},
                 {static_cast<db::SettingsDataKey>(5), QStringLiteral("/a")}},
                context()));
        },
        "{\"changedData\":{\"5\":\"/a\",\"7\":\"/b\"},\"context\":\"\"}", {});
    add("getAllLPRStatus", [](Clients& c) { return typed(c.api.getAllLPRStatus(context())); }, ctx, nullptr, {},
        "{\"7\":{\"isControlSocketOk\":true}}", "{\"7\":{\"isControlSocketOk\":true,\"isDataSocketOk\":false}}");
    add("sendEmail_1", [](Clients& c) { return untyped(c.api.sendEmail(common::EmailRecipient(), common::EmailMessage())); },
        "{\"address\":{\"address\":\"\",\"name\":\"\",\"dearText\":\"\",\"assessText\":\"\",\"language\":\"\"},"
        "\"message\":{\"subject\":\"\",\"text\":\"\",\"inlineAttachment\":\"<NULL>\"}}",
        nullptr, {}, {});
    add("sendEmail_2",
        [](Clients& c) {
            common::EmailRecipient to;
            to.address = QStringLiteral("a@b.c");
            common::EmailMessage message;
            message.attachments = QStringList{QStringLiteral(":/logo.png")};
            common::SMTPConnection conn;
            conn.port_ = 25;
            conn.encryptionType_ = static_cast<common::SMTPEncryptionType>(2);
            return untyped(c.api.sendEmail(to, message, conn));
        },
        "{\"address\":{\"address\":\"a@b.c\",\"name\":\"\",\"dearText\":\"\",\"assessText\":\"\",\"language\":\"\"},"
        "\"message\":{\"subject\":\"\",\"text\":\"\",\"attachments\":[\":/logo.png\"],\"inlineAttachment\":\"<NULL>\"},"
        "\"conn\":{\"host\":\"\",\"port\":25,\"encryptionType\":\"TLS\",\"sslTolerance\":\"Strict\",\"username\":\"\","
        "\"password\":\"\",\"senderAddress\":\"\",\"senderName\":\"\"}}",
        nullptr, {}, {});
    add("saveDataForManageCompaniesTab",
        [](Clients& c) { return untyped(c.api.saveDataForManageCompaniesTab(sentSet(), {}, {}, {}, {}, context())); },
        "{\"modifiedData\":$DS,\"userIds\":[],\"vehicleIds\":[],\"vehicleGroupIds\":[],\"locationToRevokeAccess\":{},"
        "\"context\":\"\"}",
        nullptr, {}, {});
    add("migrateForCompanyLicense",
        [](Clients& c) { return untyped(c.api.migrateForCompanyLicense({{12, {1, 4}}, {3, {}}}, context())); },
        "{\"adminsByCompanies\":{\"3\":[],\"12\":[1,4]},\"context\":\"\"}", nullptr, {}, {});
    add("companiesForPermanentDeletionExist",
        [](Clients& c) { return typed(c.api.companiesForPermanentDeletionExist()); }, none, nullptr, {}, "true");
    add("getDataForPermanentCompanyDeletionDialog",
        [](Clients& c) { return typed(c.api.getDataForPermanentCompanyDeletionDialog()); }, none, nullptr, {},
        "{\"first\":" + replySet + ",\"second\":{\"4\":true}}");
    add("getUsersForSearchTab", [](Clients& c) { return typed(c.api.getUsersForSearchTab(context())); }, ctx, nullptr,
        {}, "[{\"first\":[\"Ada\",\"Admin\"],\"second\":7}]");
    add("getSelectedUser", [](Clients& c) { return typed(c.api.getSelectedUser({}, {}, context())); }, ctx,
        [](Clients& c) { return typed(c.api.getSelectedUser(0, 8, context())); },
        "{\"userId\":0,\"cardId\":8,\"context\":\"\"}", replySet);
    return cases;
}

std::vector<MethodCase> settingsCases()
{
    std::vector<MethodCase> cases;
    const auto add = [&cases](const char* name, std::function<Call(Clients&)> minimal, QByteArray minimalBody,
                              std::function<Call(Clients&)> full, QByteArray fullBody, QByteArray reply,
                              QByteArray result = {}) {
        cases.push_back({settingsKey(name), std::move(minimal), expand(minimalBody), std::move(full), expand(fullBody),
                         std::move(reply), std::move(result)});
    };
    add("getValues", [](Clients& c) { return typed(c.settings.getValues({})); }, "{\"keys\":[]}",
        [](Clients& c) { return typed(c.settings.getValues({smtpPassword, devicePassword})); },
        "{\"keys\":[\"34\",\"0\"]}", "{\"3\":{\"type\":\"int\",\"value\":4}}");
    add("setValues", [](Clients& c) { return untyped(c.settings.setValues({}, context(), false)); },
        "{\"values\":{},\"context\":\"\"}",
        [](Clients& c) {
            return untyped(c.settings.setValues({{static_cast<db::SettingsDataKey>(9), QVariant(1)},
                                                 {static_cast<db::SettingsDataKey>(2), QVariant()}},
                                                context(), true));
        },
        "{\"values\":{\"2\":{\"type\":\"\",\"null\":true},\"9\":{\"type\":\"int\",\"value\":1}},\"context\":\"\","
        "\"dontUpdate\":true}",
        {});
    const std::pair<const char*, std::function<std::shared_ptr<AsyncTask>(Settings&)>> simple[] = {
        {"setLanguage", [](Settings& s) { return s.setLanguage(QStringLiteral("hu"), context()); }},
        {"setDefaultDisplayFormat", [](Settings& s) { return s.setDefaultDisplayFormat(2, context()); }},
        {"setDefaultReaderId", [](Settings& s) { return s.setDefaultReaderId(2, context()); }},
        {"setDefaultManualFormat", [](Settings& s) { return s.setDefaultManualFormat(2, context()); }},
        {"setDefaultReaderIsManual", [](Settings& s) { return s.setDefaultReaderIsManual(false, context()); }},
        {"setManualShown", [](Settings& s) { return s.setManualShown(true, context()); }},
        {"removeSavedFilters", [](Settings& s) { return s.removeSavedFilters({3}, context()); }},
    };
    const std::map<QByteArray, QByteArray> simpleBodies = {
        {"setLanguage", "{\"language\":\"hu\",\"context\":\"\"}"},
        {"setDefaultDisplayFormat", "{\"displayFormat\":2,\"context\":\"\"}"},
        {"setDefaultReaderId", "{\"readerId\":2,\"context\":\"\"}"},
        {"setDefaultManualFormat", "{\"format\":2,\"context\":\"\"}"},
        {"setDefaultReaderIsManual", "{\"manual\":false,\"context\":\"\"}"},
        {"setManualShown", "{\"shown\":true,\"context\":\"\"}"},
        {"removeSavedFilters", "{\"filterIds\":[3],\"context\":\"\"}"}};
    for (const auto& [name, method] : simple)
        add(name, [m = method](Clients& c) { return untyped(m(c.settings)); }, simpleBodies.at(name), nullptr, {}, {});
    db::ImportExportFormats importFormats;
    importFormats.formats_ = QStringList{QStringLiteral("xlsx")};
    const QByteArray formatsJson = written(importFormats);
    add("setImportFormats", [importFormats](Clients& c) { return untyped(c.settings.setImportFormats(importFormats, context())); },
        "{\"formats\":" + formatsJson + ",\"context\":\"\"}", nullptr, {}, {});
    add("setExportFormats", [importFormats](Clients& c) { return untyped(c.settings.setExportFormats(importFormats, context())); },
        "{\"formats\":" + formatsJson + ",\"context\":\"\"}", nullptr, {}, {});
    add("getAdminPreferences", [](Clients& c) { return typed(c.settings.getAdminPreferences(context())); },
        "{\"context\":\"\"}", nullptr, {},
        "{\"first\":{\"first\":{\"polymorphic_id\":0},\"second\":{\"polymorphic_id\":0}},\"second\":[]}");
    add("listenToPreferenceChanges",
        [](Clients& c) { return untyped(c.settings.listenToPreferenceChanges(context(), nullptr)); },
        "{\"context\":\"\",\"callback\":{\"polymorphic_id\":0}}",
        [](Clients& c) { return untyped(c.settings.listenToPreferenceChanges(context(), preferenceCallback)); },
        "{\"context\":\"\",\"callback\":$CB}", {});
    add("setAdminViewPreference",
        [](Clients& c) {
            return untyped(c.settings.setAdminViewPreference(context(), QStringLiteral("users"),
                                                             static_cast<db::ViewPreferencePreferenceType>(1),
                                                             QStringLiteral("wide")));
        },
        "{\"context\":\"\",\"view\":\"users\",\"type\":\"1\",\"preference\":\"wide\"}", nullptr, {}, {});
    add("setAdminDashboardSettings",
        [](Clients& c) { return untyped(c.settings.setAdminDashboardSettings(context(), db::DashboardSettings())); },
        "{\"context\":\"\",\"settings\":{\"id\":0,\"fields\":{}}}", nullptr, {}, {});
    add("getSavedFilters", [](Clients& c) { return typed(c.settings.getSavedFilters(context(), {})); },
        "{\"context\":\"\"}",
        [](Clients& c) { return typed(c.settings.getSavedFilters(context(), static_cast<db::SavedFilterFilterType>(2))); },
        "{\"context\":\"\",\"type\":\"2\"}", "[]");
    add("saveFilter", [](Clients& c) { return untyped(c.settings.saveFilter(nullptr, context())); },
        "{\"filter\":{\"polymorphic_id\":0},\"context\":\"\"}", nullptr, {}, {});
    add("listenToSavedFilterChanges",
        [](Clients& c) { return untyped(c.settings.listenToSavedFilterChanges(context(), nullptr)); },
        "{\"context\":\"\",\"callback\":{\"polymorphic_id\":0}}",
        [](Clients& c) { return untyped(c.settings.listenToSavedFilterChanges(context(), filterCallback)); },
        "{\"context\":\"\",\"callback\":$CB}", {});
    return cases;
}

} // namespace groups_methods_test

using namespace groups_methods_test;

class SettingsMethodsTest : public groups_test::GroupSFixture
{
protected:
    // Runs one call against the scripted reply and checks what went out and what came back.
    void checkCall(const MethodCase& row, const std::function<Call(Clients&)>& make, const QByteArray& body)
    {
        const QByteArray expected = row.result.isEmpty() ? compactJson(row.replyData) : row.result;
        checkCallWith(row, Clients{*api, *settings}, make, body, expected);
    }
};

TEST_F(SettingsMethodsTest, EveryMethodSendsItsMembersAndDeliversItsResult)
{
    std::vector<MethodCase> cases = apiCases();
    ASSERT_EQ(cases.size(), 100u);
    const std::vector<MethodCase> settingsRows = settingsCases();
    ASSERT_EQ(settingsRows.size(), 18u);
    cases.insert(cases.end(), settingsRows.begin(), settingsRows.end());
    const QSet<QString> keys = checkEveryRow(
        cases, [this](const MethodCase& row, const auto& make, const QByteArray& body) { checkCall(row, make, body); });
    EXPECT_EQ(keys.size(), 118);
}
