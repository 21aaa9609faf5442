#include "tests/remote/groupa/AttendanceFixture.h"

#include "libs/services/IAttendanceAPIServiceMeta.h"

#include <QJsonObject>
#include <QObject>
#include <QUuid>

#include <atomic>
#include <functional>
#include <vector>

namespace attendance_push_test {

using namespace orvane;
using namespace attendance_test;

struct AttendanceSignalCase
{
    const char* name;
    QJsonObject params;
    QList<int> progress; // exportProgress emissions expected
    int saved; // assignWorktimeProfileDialogSaved emissions expected
    const char* warning; // expected warning, or nullptr
};

// A method that takes a payload-less server callback: where the request carries it and what the
// reply holds.
struct AttendanceCallbackCase
{
    const char* wireName;
    const char* member;
    std::function<std::shared_ptr<sqnd::common::AsyncTask>(Api&, std::shared_ptr<common::Callback<void>>)> invoke;
    QByteArray replyData;
};

std::vector<AttendanceCallbackCase> callbackCases()
{
    const common::CallerContext context;
    return {
        {"getWorktimeAggregation", "callback",
         [context](Api& s, auto callback) { return toTask(s.getWorktimeAggregation({}, context, callback)); }, "{}"},
        {"getActivityIntervals", "callback",
         [context](Api& s, auto callback) { return toTask(s.getActivityIntervals({}, context, callback)); }, "{}"},
        {"getWorktimeData", "holderCallback",
         [context](Api& s, auto callback) { return toTask(s.getWorktimeData({}, {}, context, callback)); },
         writtenValue(common::WorktimeDataResponse{})},
        {"getCombinedWorktime", "callback",
         [context](Api& s, auto callback) { return toTask(s.getCombinedWorktime({}, context, callback)); }, "[]"},
        {"getWorktimeBalance", "callback",
         [context](Api& s, auto callback) { return toTask(s.getWorktimeBalance({}, context, callback)); }, "{}"},
    };
}

} // namespace attendance_push_test

class AttendancePush : public attendance_test::AttendanceFixture
{
protected:
    // Runs the call with the callback and waits until it has finished.
    void runCall(const attendance_push_test::AttendanceCallbackCase& row,
                 const std::shared_ptr<orvane::common::Callback<void>>& callback)
    {
        answer(QString::fromLatin1(row.wireName), row.replyData);
        const auto task = row.invoke(*service, callback);
        std::atomic<bool> ended{false};
        bool succeeded = false;
        task->onEnded([&](std::shared_ptr<sqnd::common::AsyncTask>, bool success) {
            succeeded = success;
            ended = true;
        });
        task->runUnmanaged();
        ASSERT_TRUE(remote_test::waitUntil([&] { return ended.load(); }));
        ASSERT_TRUE(succeeded);
    }

    int removals() { return server.requestsFor(QStringLiteral("AttendanceAPIService/_removeCallback")).size(); }
};

TEST_F(AttendancePush, PushedSignalsAreReemittedOnTheCarrier)
{
    using namespace attendance_push_test;
    openPushChannel();
    const std::vector<AttendanceSignalCase> cases = {
        {"exportProgress", {{"progressPercentage", 40}}, {40}, 0, nullptr},
        // A missing member leaves the record's initial value.
        {"exportProgress", {}, {0}, 0, nullptr},
        {"assignWorktimeProfileDialogSaved", {}, {}, 1, nullptr},
        {"ExportProgress", {{"progressPercentage", 40}}, {}, 0, "No signal with name"},
    };
    for (const AttendanceSignalCase& row : cases) {
        SCOPED_TRACE(row.name);
        orvane::test::LogCapture log;
        QObject receiver;
        QList<int> progress;
        int saved = 0;
        bool onGui = true;
        auto* carrier = service->meta();
        QObject::connect(carrier, &common::details::IAttendanceAPIServiceMeta::exportProgress, &receiver,
                         [&](int value) {
                             progress.append(value);
                             onGui = onGui && onGuiThread();
                         });
        QObject::connect(carrier, &common::details::IAttendanceAPIServiceMeta::assignWorktimeProfileDialogSaved,
                         &receiver, [&] { ++saved; });

        ASSERT_GE(server.pushSignal(QString::fromLatin1(row.name), row.params, QString(),
                                    QStringLiteral("AttendanceAPIService")),
                  1);
        ASSERT_TRUE(log.waitFor(QStringLiteral("Signal received in AttendanceAPIService")));
        if (row.warning)
            EXPECT_TRUE(log.waitFor(QString::fromLatin1(row.warning)));
        else
            EXPECT_TRUE(remote_test::waitUntil(
                [&] { return progress.size() >= row.progress.size() && saved >= row.saved; }));
        EXPECT_TRUE(orvane::test::staysFalse(
            [&] { return progress.size() > row.progress.size() || saved > row.saved; }, 100));
        EXPECT_EQ(progress, row.progress);
        EXPECT_EQ(saved, row.saved);
        EXPECT_TRUE(onGui);
    }
}

// Each method with a callback argument registers it under its token, sends the token, lets every
// pushed invocation reach it on its context's thread, and tells the server once when it goes.
TEST_F(AttendancePush, CallbackMethodsRegisterTheirCallbackUntilItIsCleanedUp)
{
    using namespace attendance_push_test;
    openPushChannel();
    for (const AttendanceCallbackCase& row : callbackCases()) {
        SCOPED_TRACE(row.wireName);
        server.clearRequests();
        QObject context;
        std::atomic<int> calls{0};
        std::atomic<bool> onGui{true};
        const QUuid token = QUuid::createUuid();
        auto callback = std::make_shared<common::Callback<void>>(
            [&] {
                ++calls;
                if (!onGuiThread())
                    onGui = false;
            },
            token, &context);

        runCall(row, callback);
        const auto request = server.waitForRequest(QStringLiteral("AttendanceAPIService/") + row.wireName);
        ASSERT_TRUE(request);
        const QJsonObject sent = request->json().value(QString::fromLatin1(row.member)).toObject();
        EXPECT_EQ(sent.value(QStringLiteral("ptr_wrapper"))
                      .toObject()
                      .value(QStringLiteral("data"))
                      .toObject()
                      .value(QStringLiteral("token")),
                  token.toString());

        server.pushCallback(token.toString());
        server.pushCallback(token.toString());
        EXPECT_TRUE(remote_test::waitUntil([&] { return calls.load() == 2; }));
        EXPECT_TRUE(onGui.load());

        // The attendance callbacks carry no payload: a typed invocation is refused.
        orvane::test::LogCapture log;
        server.pushCallback(token.toString(), 5, QStringLiteral("int"));
        EXPECT_TRUE(log.waitFor(QStringLiteral("No callback with type")));
        EXPECT_TRUE(orvane::test::staysFalse([&] { return calls.load() > 2; }, 100));

        callback->doCleanup();
        ASSERT_TRUE(server.waitForRequestCount(QStringLiteral("AttendanceAPIService/_removeCallback"), 1));
        EXPECT_TRUE(orvane::test::staysFalse([&] { return removals() > 1; }));
        EXPECT_EQ(removals(), 1);
        EXPECT_EQ(server.requestsFor(QStringLiteral("AttendanceAPIService/_removeCallback"))
                      .first()
                      .json()
                      .value(QStringLiteral("callback"))
                      .toString(),
                  token.toString());
    }
}

// A callback that the server dropped is forgotten: its clean-up sends nothing back and later
// invocations do not reach it.
TEST_F(AttendancePush, ServerRemovalForgetsTheCallback)
{
    using namespace attendance_push_test;
    openPushChannel();
    const AttendanceCallbackCase row = callbackCases().back();
    QObject context;
    std::atomic<int> calls{0};
    const QUuid token = QUuid::createUuid();
    auto callback = std::make_shared<common::Callback<void>>([&] { ++calls; }, token, &context);
    runCall(row, callback);

    orvane::test::LogCapture log;
    server.pushCallbackRemoved(token.toString());
    ASSERT_TRUE(log.waitFor(QStringLiteral("Callback removed in AttendanceAPIService")));
    server.pushCallback(token.toString());
    callback->doCleanup();
    EXPECT_TRUE(orvane::test::staysFalse([&] { return calls.load() > 0 || removals() > 0; }));
    EXPECT_EQ(calls.load(), 0);
    EXPECT_EQ(removals(), 0);
}
