#include "remote/core/Envelope.h"
#include "remote/core/FromJson.h"
#include "remote/core/PushMessage.h"
#include "remote/core/PushPayloadReader.h"

#include "serialization/records/PrivilegeSet.h"
#include "tests/support/LogCapture.h"

#include "libs/common/DeviceEnums.h"

#include <QUuid>

#include <gtest/gtest.h>

using namespace orvane;
using remote::ExportProgressParams;
using remote::NoParams;
using remote::PushMessage;
using remote::PushMessageHeader;
using remote::TraversalsUpdatedParams;

namespace typed_readers_test {

// The text of the exception that reading T from the text throws (empty when nothing is thrown).
template<class T>
std::string failureOf(const QString& text, const QString& root)
{
    try {
        remote::fromJson<T>(text, root);
    } catch (const cereal::Exception& error) {
        return error.what();
    }
    return std::string();
}

} // namespace typed_readers_test

TEST(PushMessageReading, CallbackPayloadsOfEachForm)
{
    const QString id = QUuid::createUuid().toString();
    const auto number = remote::fromJson<PushMessage<int>>(
        QStringLiteral(R"({"callback":{"signalName":"%1","params":5,"typeInfo":"int"}})").arg(id),
        QStringLiteral("callback"));
    EXPECT_EQ(QUuid(number.signalName), QUuid(id));
    EXPECT_EQ(number.params, 5);
    ASSERT_TRUE(number.typeInfo);
    EXPECT_EQ(*number.typeInfo, QStringLiteral("int"));

    const auto pair = remote::fromJson<PushMessage<QPair<QString, QString>>>(
        QStringLiteral(R"({"callback":{"params":{"second":"b","first":"a"},"signalName":"s"}})"),
        QStringLiteral("callback"));
    EXPECT_EQ(pair.params.first, QStringLiteral("a"));
    EXPECT_EQ(pair.params.second, QStringLiteral("b"));
    EXPECT_FALSE(pair.typeInfo);

    const auto list = remote::fromJson<PushMessage<QList<int>>>(
        QStringLiteral(R"({"callback":{"signalName":"s","params":[3,1,3]}})"), QStringLiteral("callback"));
    EXPECT_EQ(list.params, (QList<int>{3, 1, 3}));

    const auto upload = remote::fromJson<PushMessage<common::UploadRequestResult>>(
        QStringLiteral(R"({"callback":{"signalName":"s","params":"Finished"}})"), QStringLiteral("callback"));
    EXPECT_EQ(upload.params, common::UploadRequestResult::Finished);

    // No payload at all: the fresh value stays.
    const auto bare = remote::fromJson<PushMessage<int>>(
        QStringLiteral(R"({"callback":{"signalName":"s","typeInfo":"int"}})"), QStringLiteral("callback"));
    EXPECT_EQ(bare.params, 0);
}

TEST(PushMessageReading, SignalPayloadsAreObjectsOfNamedArguments)
{
    const auto traversals = remote::fromJson<PushMessage<TraversalsUpdatedParams>>(
        QStringLiteral(R"({"signal":{"signalName":"traversalsUpdated","params":{"traversalIds":[4,2,4]}}})"),
        QStringLiteral("signal"));
    EXPECT_EQ(traversals.params.traversalIds, (QSet<int>{2, 4}));

    const auto progress = remote::fromJson<PushMessage<ExportProgressParams>>(
        QStringLiteral(R"({"signal":{"params":{"other":1,"progressPercentage":40},"signalName":"exportProgress"}})"),
        QStringLiteral("signal"));
    EXPECT_EQ(progress.params.progressPercentage, 40);

    const auto plugins = remote::fromJson<PushMessage<remote::LoadedPluginsChangedParams>>(
        QStringLiteral(R"({"signal":{"signalName":"loadedPluginsChanged","params":{"plugins":[)"
                       R"({"id":"p1","displayName":"One","isServerSideOnly":true},{"displayName":"Two"}]}}})"),
        QStringLiteral("signal"));
    ASSERT_EQ(plugins.params.plugins.size(), 2);
    EXPECT_EQ(plugins.params.plugins.at(0).id_, QStringLiteral("p1"));
    EXPECT_TRUE(plugins.params.plugins.at(0).isServerSideOnly_);
    EXPECT_EQ(plugins.params.plugins.at(1).displayName_, QStringLiteral("Two"));
    EXPECT_FALSE(plugins.params.plugins.at(1).isServerSideOnly_);

    // The record need not be the first member of the root, and its payload is not read.
    const auto plain = remote::fromJson<PushMessage<NoParams>>(
        QStringLiteral(R"({"service":"X","signal":{"signalName":"locksChanged","params":{"ignored":[1]}}})"),
        QStringLiteral("signal"));
    EXPECT_EQ(plain.signalName, QStringLiteral("locksChanged"));
    EXPECT_FALSE(plain.typeInfo);

    const auto header = remote::fromJson<PushMessageHeader>(
        QStringLiteral(R"({"callback":{"signalName":"x","params":5,"typeInfo":"int"}})"), QStringLiteral("callback"));
    EXPECT_EQ(header.signalName, QStringLiteral("x"));

    const auto first = remote::fromJson<PushMessage<NoParams>>(QStringLiteral(R"({"x":{"signalName":"a"}})"),
                                                               QString());
    EXPECT_EQ(first.signalName, QStringLiteral("a"));
}

TEST(PushMessageReading, MalformedMessagesThrow)
{
    using typed_readers_test::failureOf;
    const QString callback = QStringLiteral(R"({"callback":{"signalName":"s","params":5,"typeInfo":"int"}})");
    EXPECT_EQ(failureOf<PushMessage<int>>(callback, QStringLiteral("signal")),
              "JSON Parsing failed - provided NVP (signal) not found");
    EXPECT_EQ(failureOf<PushMessage<NoParams>>(QStringLiteral(R"({"signal":{"signalName":"a","params":null}})"),
                                               QStringLiteral("signal")),
              "rapidjson internal assertion failure: IsObject()");
    EXPECT_FALSE(failureOf<PushMessage<NoParams>>(QStringLiteral("{}"), QString()).empty());
    EXPECT_EQ(failureOf<PushMessage<int>>(QStringLiteral(R"({"callback":{"signalName":"s","params":"5"}})"),
                                          QStringLiteral("callback")),
              "rapidjson internal assertion failure: data_.f.flags & kIntFlag");
    using PairMessage = PushMessage<QPair<QString, QString>>;
    EXPECT_EQ(failureOf<PairMessage>(QStringLiteral(R"({"callback":{"signalName":"s","params":{"first":"a"}}})"),
                                     QStringLiteral("callback")),
              "JSON Parsing failed - provided NVP (second) not found");
    for (const QString& text : {QString(), QStringLiteral("null"), QStringLiteral("42"), QStringLiteral("{} word")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(failureOf<PushMessage<NoParams>>(text, QStringLiteral("signal")).empty());
    }
}

TEST(ReplyEnvelopeReading, StatusIsRequiredAndDataKeepsItsFreshValue)
{
    const auto failed = remote::fromJson<remote::ReplyEnvelope<QList<int>>>(QStringLiteral(R"({"code":3,"message":"x"})"));
    EXPECT_EQ(failed.code, 3);
    EXPECT_EQ(failed.message, QStringLiteral("x"));
    EXPECT_TRUE(failed.data.isEmpty());

    EXPECT_THROW(remote::fromJson<remote::ReplyEnvelope<bool>>(QStringLiteral("{}")), cereal::Exception);
    EXPECT_THROW(remote::fromJson<remote::ReplyEnvelope<void>>(QStringLiteral("[0]")), cereal::Exception);
}

// A privilege set pushed to a listener: the record under "params".
TEST(PushMessageReading, PrivilegeSetPayload)
{
    const auto message = remote::readPushPayload<common::PrivilegeSet>(
        QStringLiteral(R"({"callback":{"signalName":"s","typeInfo":"common::PrivilegeSet","params":{)"
                       R"("administratorGroup":true,"privileges":[{"key":{"privilege":"orvane::common::IUsersPage"},)"
                       R"("value":2}]}}})"),
        QStringLiteral("callback"), QStringLiteral("AuthenticationService"));
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->params.administratorGroup_);
    EXPECT_FALSE(message->params.departmentAccess_);
    ASSERT_EQ(message->params.privileges_.size(), 1);
    EXPECT_EQ(message->params.privileges_.firstKey().getName(), QStringLiteral("orvane::common::IUsersPage"));
    EXPECT_EQ(message->params.privileges_.first(), static_cast<db::AdminPrivilegeAccessLevel>(2));
}

// A payload of the wrong form is dropped with the service's critical line; nothing reaches a handler.
TEST(PushMessageReading, WrongPayloadIsDroppedAndLogged)
{
    struct Case
    {
        const char* root;
        const char* frame;
        const char* line;
    };
    const Case cases[] = {
        {"callback", R"({"callback":{"signalName":"s","params":"five"}})",
         "Deserialization error in AttendanceAPIService while handling callbacks."},
        {"signal", R"({"signal":{"signalName":"exportProgress","params":[1]}})",
         "Deserialization error in AttendanceAPIService while handling signals."},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        const auto message = remote::readPushPayload<int>(QString::fromLatin1(c.frame), QString::fromLatin1(c.root),
                                                          QStringLiteral("AttendanceAPIService"));
        EXPECT_FALSE(message) << c.frame;
        EXPECT_TRUE(log.contains(QtCriticalMsg, QString::fromLatin1(c.line))) << c.frame;
    }
}
