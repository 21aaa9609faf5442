#include "tests/remote/groups/GroupSFixture.h"

#include "libs/common/APIException.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QUuid>

#include <atomic>
#include <mutex>

// What the server pushes for the settings services: the signals of both carriers, the callbacks of
// the four registering methods with their clean-up, and the refused local operations.
namespace groups_push_test {

using namespace groups_test;
namespace common = orvane::common;
namespace db = orvane::db;
using ApiCarrier = common::details::ISettingsAPIServiceMeta;

using proxy_group_test::settle;

// Every emission of both carriers as text, and whether each arrived on the GUI thread.
class CarrierRecorder : public proxy_group_test::EmissionRecorder
{
public:
    CarrierRecorder(ApiCarrier* api, common::details::ISettingsServiceMeta* settings)
    {
        QObject::connect(api, &ApiCarrier::discoveryPercentChanged, &receiver,
                         [this](float p) { record(QStringLiteral("discoveryPercentChanged(%1)").arg(p)); });
        QObject::connect(api, &ApiCarrier::acuDiscovered, &receiver, [this](common::ACUDiscoveryResponse r) {
            record(QStringLiteral("acuDiscovered(%1|%2|%3)").arg(r.serial_, r.ipAddress_.toString()).arg(r.udpPort_));
        });
        const std::pair<const char*, void (ApiCarrier::*)(int, float)> percents[] = {
            {"acuInitializationStatus", &ApiCarrier::acuInitializationStatus},
            {"acuFirmwareUpgradeStatus", &ApiCarrier::acuFirmwareUpgradeStatus}};
        for (const auto& [name, signal] : percents)
            QObject::connect(api, signal, &receiver, [this, name = QString::fromLatin1(name)](int id, float p) {
                record(name + QStringLiteral("(%1|%2)").arg(id).arg(p));
            });
        const std::pair<const char*, void (ApiCarrier::*)(int, bool)> ends[] = {
            {"acuInitializationEnded", &ApiCarrier::acuInitializationEnded},
            {"acuFirmwareUpgradeEnded", &ApiCarrier::acuFirmwareUpgradeEnded}};
        for (const auto& [name, signal] : ends)
            QObject::connect(api, signal, &receiver, [this, name = QString::fromLatin1(name)](int id, bool ok) {
                record(name + QStringLiteral("(%1|%2)").arg(id).arg(ok ? "true" : "false"));
            });
        const std::pair<const char*, void (ApiCarrier::*)(int)> ids[] = {{"dateTimeSet", &ApiCarrier::dateTimeSet},
                                                                          {"passwordSet", &ApiCarrier::passwordSet}};
        for (const auto& [name, signal] : ids)
            QObject::connect(api, signal, &receiver,
                             [this, name = QString::fromLatin1(name)](int id) { record(name + QStringLiteral("(%1)").arg(id)); });
        const std::pair<const char*, void (ApiCarrier::*)()> plain[] = {
            {"listeningSocketsChanged", &ApiCarrier::listeningSocketsChanged},
            {"serverSocketErrorChanged", &ApiCarrier::serverSocketErrorChanged},
            {"migrationFinished", &ApiCarrier::migrationFinished}};
        for (const auto& [name, signal] : plain)
            QObject::connect(api, signal, &receiver, [this, name = QString::fromLatin1(name)] { record(name + "()"); });
        QObject::connect(settings, &common::details::ISettingsServiceMeta::valueChanged, &receiver,
                         [this](db::SettingsDataKey key, QVariant value) {
                             record(QStringLiteral("valueChanged(%1|%2)").arg(db::toString(key), value.toString()));
                         });
    }
};

struct SignalCase
{
    const char* service;
    const char* name;
    QJsonValue params;
    QString emitted;    // empty: nothing is emitted
    const char* logged; // the warning or critical line, or nullptr
};

std::vector<SignalCase> signalCases()
{
    const char* api = "SettingsAPIService";
    const char* settings = "SettingsService";
    const char* broken = "Deserialization error in \"SettingsAPIService\" while handling signals.";
    const QJsonObject acu{{"serial", "S-9"}, {"ipAddress", "abc"}, {"udpPort", 4000}, {"extra", 1}};
    return {
        {api, "discoveryPercentChanged", QJsonObject{{"percent", 50}}, "discoveryPercentChanged(50)", nullptr},
        {api, "discoveryPercentChanged", QJsonObject(), "discoveryPercentChanged(0)", nullptr},
        {api, "acuDiscovered", QJsonObject{{"response", acu}}, "acuDiscovered(S-9||4000)", nullptr},
        {api, "acuDiscovered", QJsonObject{{"response", QJsonObject{{"groupCode", 300}}}}, {}, broken},
        {api, "acuInitializationStatus", QJsonObject{{"acuId", 3}, {"percent", 12.5}}, "acuInitializationStatus(3|12.5)", nullptr},
        {api, "acuInitializationEnded", QJsonObject{{"acuId", 7}}, "acuInitializationEnded(7|false)", nullptr},
        {api, "acuFirmwareUpgradeStatus", QJsonObject{{"acuId", 3.5}, {"percent", 1}}, {}, broken},
        {api, "acuFirmwareUpgradeEnded", QJsonObject{{"acuId", 2}, {"success", true}}, "acuFirmwareUpgradeEnded(2|true)", nullptr},
        {api, "acuFirmwareUpgradeEnded", QJsonObject{{"success", "yes"}}, {}, broken},
        {api, "dateTimeSet", QJsonObject{{"acuId", 4}}, "dateTimeSet(4)", nullptr},
        {api, "passwordSet", QJsonObject{{"acuId", 5}}, "passwordSet(5)", nullptr},
        {api, "listeningSocketsChanged", QJsonObject{{"anything", QJsonArray{1}}}, "listeningSocketsChanged()", nullptr},
        {api, "serverSocketErrorChanged", QJsonObject(), "serverSocketErrorChanged()", nullptr},
        {api, "migrationFinished", QJsonValue(QJsonValue::Undefined), "migrationFinished()", nullptr},
        {api, "migrationFinished", 5, {}, broken},
        {api, "MigrationFinished", QJsonObject(), {}, "No signal with name \"MigrationFinished\" is present in \"SettingsAPIService\""},
        {api, "valueChanged", QJsonObject(), {}, "No signal with name \"valueChanged\" is present in \"SettingsAPIService\""},
        {settings, "valueChanged", QJsonObject{{"value", QJsonObject{{"type", "int"}, {"value", 8}}}, {"key", "12"}},
         "valueChanged(12|8)", nullptr},
        {settings, "valueChanged", QJsonObject(), "valueChanged(0|)", nullptr},
        {settings, "valueChanged", QJsonObject{{"key", "smtp"}}, {},
         "Deserialization error in \"SettingsService\" while handling signals."},
        {settings, "acuDiscovered", QJsonObject(), {}, "No signal with name \"acuDiscovered\" is present in \"SettingsService\""},
    };
}

} // namespace groups_push_test

using namespace groups_push_test;

class SettingsPushTest : public groups_test::GroupSFixture
{
protected:
    void SetUp() override
    {
        GroupSFixture::SetUp();
        const Answer done = Answer::raw("{\"code\":0,\"message\":\"\"}");
        for (const char* key : {"SettingsAPIService/upgradeFirmware", "SettingsService/listenToSavedFilterChanges",
                                "SettingsService/listenToPreferenceChanges"})
            server.addAnswer(QString::fromLatin1(key), done);
    }
};

TEST_F(SettingsPushTest, PushedSignalsAreReemittedOnTheCarriers)
{
    openPushChannel();
    for (const SignalCase& row : signalCases()) {
        SCOPED_TRACE(std::string(row.service) + "/" + row.name);
        CarrierRecorder recorder(api->meta(), settings->meta());
        checkPushedSignal(recorder, QString::fromLatin1(row.service), row.name, row.params, row.emitted, row.logged);
    }
}

// The firmware callback carries the token in its request, gets its progress on the main thread and
// is removed at the server once when it is cleaned up; a null callback registers nothing.
TEST_F(SettingsPushTest, FirmwareCallbackIsDeliveredAndRemovedOnce)
{
    openPushChannel();
    QObject context;
    std::mutex mutex;
    QList<common::FirmwareProgress> seen;
    std::atomic<bool> onGui{true};
    const QUuid token = QUuid::createUuid();
    auto callback = std::make_shared<common::Callback<common::FirmwareProgress>>(
        [&](common::FirmwareProgress progress) {
            std::lock_guard<std::mutex> lock(mutex);
            seen << progress;
            onGui = onGui && orvane::test::onGuiThread();
        },
        token, &context);

    ASSERT_TRUE(finishes(api->upgradeFirmware({12}, common::CallerContext(), nullptr)));
    server.clearRequests();
    server.addAnswer(QStringLiteral("SettingsAPIService/upgradeFirmware"), Answer::failure(5, QStringLiteral("refused")));
    EXPECT_FALSE(finishes(api->upgradeFirmware({12}, common::CallerContext(), callback)));
    const auto request = server.waitForRequest(QStringLiteral("SettingsAPIService/upgradeFirmware"));
    ASSERT_TRUE(request.has_value());
    EXPECT_TRUE(request->body.contains(token.toString().toUtf8()));

    const QString type = QStringLiteral("QMap<int,QPair<common::FirmwareUpdateStatus,int>>");
    server.pushCallback(token.toString(), QJsonObject{{"12", QJsonObject{{"first", "Finished"}, {"second", 100}}}}, type);
    ASSERT_TRUE(remote_test::waitUntil([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return !seen.isEmpty();
    }));
    {
        std::lock_guard<std::mutex> lock(mutex);
        ASSERT_EQ(seen.size(), 1);
        EXPECT_EQ(seen.first().value(12), qMakePair(common::FirmwareUpdateStatus::Finished, 100));
    }
    EXPECT_TRUE(onGui.load());
    // The right token with another payload type reaches nobody.
    server.pushCallback(token.toString(), true, QStringLiteral("bool"));
    settle();
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(seen.size(), 1);
    }

    callback->doCleanup();
    callback->doCleanup();
    ASSERT_TRUE(server.waitForRequestCount(QStringLiteral("SettingsAPIService/_removeCallback"), 1));
    settle();
    EXPECT_EQ(removals(QStringLiteral("SettingsAPIService")), 1);
    EXPECT_EQ(compactJson(server.requestsFor(QStringLiteral("SettingsAPIService/_removeCallback")).first().body),
              "{\"callback\":\"" + token.toString().toUtf8() + "\"}");
}

// The two listen methods of the settings service: the saved-filter payload reads its kind from
// text; a removal pushed by the server sends no "_removeCallback" back.
TEST_F(SettingsPushTest, ListenCallbacksOfTheSettingsService)
{
    openPushChannel();
    QObject context;
    std::mutex mutex;
    QStringList seen;
    const QUuid filterToken = QUuid::createUuid();
    const QUuid preferenceToken = QUuid::createUuid();
    auto filters = std::make_shared<common::Callback<common::FiltersWithType>>(
        [&](common::FiltersWithType payload) {
            std::lock_guard<std::mutex> lock(mutex);
            seen << QStringLiteral("filters %1/%2").arg(db::toString(payload.first)).arg(payload.second.size());
        },
        filterToken, &context);
    auto preferences = std::make_shared<common::Callback<common::AdminPreferenceData>>(
        [&](common::AdminPreferenceData payload) {
            std::lock_guard<std::mutex> lock(mutex);
            seen << QStringLiteral("preferences %1").arg(payload.first.first ? "set" : "null");
        },
        preferenceToken, &context);
    ASSERT_TRUE(finishes(settings->listenToSavedFilterChanges(common::CallerContext(), filters)));
    ASSERT_TRUE(finishes(settings->listenToPreferenceChanges(common::CallerContext(), preferences)));

    server.pushCallback(filterToken.toString(), QJsonObject{{"first", "3"}, {"second", QJsonArray()}},
                        QStringLiteral("common::ISettingsService::FiltersWithType"));
    server.pushCallback(preferenceToken.toString(), QJsonValue(QJsonValue::Undefined),
                        QStringLiteral("common::ISettingsService::AdminPreferenceData"));
    ASSERT_TRUE(remote_test::waitUntil([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return seen.size() == 2;
    }));
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(seen, (QStringList{QStringLiteral("filters 3/0"), QStringLiteral("preferences null")}));
    }

    server.pushCallbackRemoved(filterToken.toString());
    ASSERT_TRUE(remote_test::waitUntil([&] { return filters->isRemoved(); }));
    filters->doCleanup();
    preferences->doCleanup();
    ASSERT_TRUE(server.waitForRequestCount(QStringLiteral("SettingsService/_removeCallback"), 1));
    settle();
    EXPECT_EQ(removals(QStringLiteral("SettingsService")), 1);
    EXPECT_TRUE(server.requestsFor(QStringLiteral("SettingsService/_removeCallback")).first().body.contains(
        preferenceToken.toString().toUtf8()));
}

TEST_F(SettingsPushTest, LocalOperationsAreRefusedWithoutARequest)
{
    const std::function<void()> operations[] = {
        [this] { settings->cachedValue(static_cast<db::SettingsDataKey>(1)); },
        [this] { settings->cachedValues({}); },
        [this] { settings->cacheValues({}); },
        [this] { settings->clearCachedValues(); },
    };
    for (const auto& operation : operations)
        EXPECT_THROW(operation(), common::APIException);
    settle(100);
    EXPECT_TRUE(server.requests().isEmpty());
}
