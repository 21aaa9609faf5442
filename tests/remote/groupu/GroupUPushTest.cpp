#include "tests/remote/groupu/GroupUFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QUuid>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

// What the server pushes for the users, upload and upload-file services: the six upload signals,
// the callbacks of the ten methods that take one and their removal.
namespace groupu_push_test {

using namespace groupu_test;
namespace common = orvane::common;
namespace db = orvane::db;
using Carrier = common::details::IUploadAPIServiceMeta;

using proxy_group_test::join;
using proxy_group_test::settle;

// Every emission of the upload carrier as text, and whether each arrived on the GUI thread.
class CarrierRecorder : public proxy_group_test::EmissionRecorder
{
public:
    explicit CarrierRecorder(Carrier* carrier)
    {
        QObject::connect(carrier, &Carrier::uploadQueued, &receiver, [this](db::UploadLogMethod method, QList<int> ids) {
            record(QStringLiteral("uploadQueued(%1|%2)").arg(static_cast<int>(method)).arg(join(ids)));
        });
        QObject::connect(carrier, &Carrier::uploadStarted, &receiver, [this](db::UploadLogMethod method, int logId) {
            record(QStringLiteral("uploadStarted(%1|%2)").arg(static_cast<int>(method)).arg(logId));
        });
        QObject::connect(carrier, &Carrier::uploadFinished, &receiver,
                         [this](db::UploadLogMethod method, int logId, bool failed) {
                             record(QStringLiteral("uploadFinished(%1|%2|%3)")
                                        .arg(static_cast<int>(method))
                                        .arg(logId)
                                        .arg(failed ? "true" : "false"));
                         });
        QObject::connect(carrier, &Carrier::uploadProgress, &receiver,
                         [this](int acuId, int tranId, common::ACUUploadStatus status) {
                             record(QStringLiteral("uploadProgress(%1|%2|%3/%4/%5/%6)")
                                        .arg(acuId)
                                        .arg(tranId)
                                        .arg(status.message_)
                                        .arg(status.isEnded_ ? "ended" : "running")
                                        .arg(status.hasFailure_ ? "failed" : "ok")
                                        .arg(status.warnings_.join(',')));
                         });
        QObject::connect(carrier, &Carrier::uploadSuccess, &receiver, [this](int acuId, int tranId, QStringList warnings) {
            record(QStringLiteral("uploadSuccess(%1|%2|%3)").arg(acuId).arg(tranId).arg(warnings.join(',')));
        });
        QObject::connect(carrier, &Carrier::uploadFailure, &receiver,
                         [this](int acuId, int tranId, QString msg, QStringList warnings) {
                             record(QStringLiteral("uploadFailure(%1|%2|%3|%4)").arg(acuId).arg(tranId).arg(msg, warnings.join(',')));
                         });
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
    const char* broken = "Deserialization error in \"UploadAPIService\" while handling signals.";
    return {
        {"uploadQueued", QJsonObject{{"acuIds", QJsonArray{4, 5}}, {"uploadMethod", 1}}, "uploadQueued(1|4,5)", nullptr},
        {"uploadStarted", QJsonObject{{"uploadMethod", 2}, {"uploadLogId", 30}}, "uploadStarted(2|30)", nullptr},
        {"uploadFinished", QJsonObject{{"uploadMethod", 2}, {"uploadLogId", 30}, {"hasFailure", true}},
         "uploadFinished(2|30|true)", nullptr},
        {"uploadProgress",
         QJsonObject{{"acuId", 4},
                     {"uploadTranId", 8},
                     {"status", QJsonObject{{"message", "half"}, {"isEnded", false}, {"hasFailure", true}, {"warnings", QJsonArray{"w1"}}}}},
         "uploadProgress(4|8|half/running/failed/w1)", nullptr},
        {"uploadSuccess", QJsonObject{{"acuId", 4}, {"uploadTranId", 8}, {"extra", 1}}, "uploadSuccess(4|8|)", nullptr},
        {"uploadSuccess", QJsonObject{{"acuId", "four"}}, {}, broken},
        {"uploadFailure", QJsonObject{{"acuId", 4}, {"uploadTranId", 8}, {"msg", "no link"}, {"warnings", QJsonArray{"a", "b"}}},
         "uploadFailure(4|8|no link|a,b)", nullptr},
        {"uploadfailure", QJsonObject(), {}, "No signal with name \"uploadfailure\" is present in \"UploadAPIService\""},
    };
}

} // namespace groupu_push_test

using namespace groupu_push_test;

class GroupUPushTest : public groupu_test::GroupUFixture
{
};

TEST_F(GroupUPushTest, UploadSignalsAreReemittedOnTheCarrierInTheGuiThread)
{
    openPushChannel();
    for (const SignalCase& row : signalCases()) {
        SCOPED_TRACE(row.name);
        CarrierRecorder recorder(upload->meta());
        checkPushedSignal(recorder, QStringLiteral("UploadAPIService"), row.name, row.params, row.emitted, row.logged);
    }
}

// The users and upload-file services push no signal of their own.
TEST_F(GroupUPushTest, TheOtherServicesKnowNoSignal)
{
    openPushChannel();
    orvane::test::LogCapture capture;
    for (const char* service : {"UsersAPIService", "UploadFileService"}) {
        server.pushSignal(QStringLiteral("uploadQueued"), QJsonObject(), QString(), QLatin1String(service));
        EXPECT_TRUE(capture.waitFor(QStringLiteral("No signal with name \"uploadQueued\" is present in \"%1\"").arg(QLatin1String(service))));
    }
}

// Each of the ten methods that take a callback files it under its token when the call runs; the
// server's result reaches it in the GUI thread, and its clean-up tells the server once.
TEST_F(GroupUPushTest, EveryCallbackMethodRegistersItsTokenAndRemovesItOnce)
{
    using Make = std::function<std::shared_ptr<AsyncTask>(const common::UploadCallback&)>;
    const auto set = [] { return std::make_shared<common::DataSet>(); };
    const std::vector<std::pair<const char*, Make>> uploading = {
        {"activateUsers", [&](const auto& cb) { return users->activateUsers({1}, true, {}, true, cb); }},
        {"activateCards", [&](const auto& cb) { return users->activateCards({1}, true, {}, true, cb); }},
        {"markCardsLost", [&](const auto& cb) { return users->markCardsLost({1}, true, {}, true, cb); }},
        {"removeCards", [&](const auto& cb) { return users->removeCards({1}, {}, true, cb); }},
        {"removeGuests", [&](const auto& cb) { return users->removeGuests({1}, {}, true, cb); }},
        {"saveDataForEditUserDialog", [&](const auto& cb) { return users->saveDataForEditUserDialog(set(), {}, {}, true, cb, false); }},
        {"saveDataForEditGuestTypeDialog", [&](const auto& cb) { return users->saveDataForEditGuestTypeDialog(set(), {}, true, cb); }},
        {"saveDataForUsersAndDepartmentsPage", [&](const auto& cb) { return users->saveDataForUsersAndDepartmentsPage(set(), {}, true, cb); }},
        {"immediateUpload", [&](const auto& cb) { return upload->immediateUpload({1}, {}, {}, {}, cb); }},
    };
    openPushChannel();
    QObject context;
    for (const auto& [method, make] : uploading) {
        SCOPED_TRACE(method);
        const QString service = QLatin1String(QByteArray(method) == "immediateUpload" ? "UploadAPIService" : "UsersAPIService");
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
        // Filed before the call goes out: it stays when the call fails.
        server.addAnswer(service + "/" + method, Answer::failure(5, QStringLiteral("refused")));
        const auto task = make(callback);
        task->runSync(false);
        EXPECT_NE(task->getState(), AsyncTask::Finished);
        const auto request = server.waitForRequest(service + "/" + method);
        ASSERT_TRUE(request.has_value());
        EXPECT_TRUE(request->body.contains(token.toString().toUtf8()));

        server.pushCallback(token.toString(), QStringLiteral("Queued"), QStringLiteral("common::UploadRequestResult"));
        ASSERT_TRUE(remote_test::waitUntil([&] {
            std::lock_guard<std::mutex> lock(mutex);
            return !results.isEmpty();
        }));
        EXPECT_EQ(results, QList<common::UploadRequestResult>{common::UploadRequestResult::Queued});
        EXPECT_TRUE(onGui.load());

        const int before = removals(service);
        callback->doCleanup();
        callback->doCleanup();
        ASSERT_TRUE(server.waitForRequestCount(service + QStringLiteral("/_removeCallback"), before + 1));
        settle(100);
        EXPECT_EQ(removals(service), before + 1);
        EXPECT_EQ(compactJson(server.requestsFor(service + QStringLiteral("/_removeCallback")).last().body),
                  "{\"callback\":\"" + token.toString().toUtf8() + "\"}");
    }
}

// The tenth: initUpload hears the token of the queued request, or nothing when none was queued.
TEST_F(GroupUPushTest, InitUploadReceivesTheQueuedRequestToken)
{
    openPushChannel();
    QObject context;
    std::mutex mutex;
    QStringList seen;
    const QUuid token = QUuid::createUuid();
    auto callback = std::make_shared<common::Callback<std::experimental::optional<QUuid>>>(
        [&](std::experimental::optional<QUuid> queued) {
            std::lock_guard<std::mutex> lock(mutex);
            seen << (queued ? queued->toString() : QStringLiteral("none"));
        },
        token, &context);
    const QString key = QStringLiteral("UploadAPIService/initUpload");
    server.addAnswer(key, Answer::ok());
    const auto task = upload->initUpload({4}, {}, callback);
    task->runSync(false);
    ASSERT_EQ(task->getState(), AsyncTask::Finished);
    EXPECT_TRUE(server.waitForRequest(key)->body.contains(token.toString().toUtf8()));

    const QString type = QStringLiteral("sqnd::optional<QUuid>");
    const QUuid queued = QUuid::createUuid();
    server.pushCallback(token.toString(), queued.toString(), type);
    server.pushCallback(token.toString(), QJsonValue(QJsonValue::Undefined), type);
    ASSERT_TRUE(remote_test::waitUntil([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return seen.size() == 2;
    }));
    EXPECT_EQ(seen, (QStringList{queued.toString(), QStringLiteral("none")}));

    // The users service delivers upload results only.
    orvane::test::LogCapture capture;
    users->onCallbackInvoked(QStringLiteral("{\"callback\":{\"signalName\":\"%1\",\"params\":null,\"typeInfo\":\"%2\"}}")
                                 .arg(token.toString(), type));
    EXPECT_EQ(capture.count(QStringLiteral("No callback with type \"sqnd::optional<QUuid>\" is defined in \"UsersAPIService\"")), 1);

    callback->doCleanup();
    ASSERT_TRUE(server.waitForRequestCount(QStringLiteral("UploadAPIService/_removeCallback"), 1));
    settle();
    EXPECT_EQ(removals(QStringLiteral("UploadAPIService")), 1);
}
