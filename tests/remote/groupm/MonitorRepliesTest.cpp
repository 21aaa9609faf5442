#include "tests/remote/groupm/GroupMFixture.h"
#include "tests/remote/groupm/ResultText.h"

#include "remote/groupm/MonitorReplyForms.h"

#include <functional>
#include <vector>

// Reply texts of the monitor and mobile results, each read as its result type: the value read or
// the failure that makes the reply undecodable.
namespace groupm_replies_test {

using namespace groupm_test;

// The result read from the reply, shown as text, or "fails: " and the reader's message.
template<class R>
QByteArray read(const QString& reply)
{
    using Form = orvane::remote::groupm::ReplyForm<R>;
    try {
        auto envelope = orvane::remote::fromJson<orvane::remote::Envelope<typename Form::Wire>>(reply);
        return describe(Form::take(envelope.data));
    } catch (const std::exception& error) {
        return QByteArray("fails: ") + error.what();
    }
}

struct ReplyCase
{
    const char* label;
    std::function<QByteArray(const QString&)> read;
    QString data; // the "data" member's text; null: no "data" member
    QByteArray expected;
};

template<class R>
ReplyCase reply(const char* label, const char* data, const char* expected)
{
    return {label, &read<R>, data ? QString::fromUtf8(data) : QString(), expected};
}

const char* user7 =
    "{\"polymorphic_id\":1073741824,\"ptr_wrapper\":{\"id\":2147483649,\"data\":{\"id\":7,\"fields\":{}}}}";

std::vector<ReplyCase> replyCases()
{
    using namespace orvane;
    const QByteArray presence = QByteArray("[{\"key\":") + user7
                                + ",\"value\":{\"first\":\"2024-01-02 03:04:05\",\"second\":\"A\"}},"
                                  "{\"key\":{\"polymorphic_id\":1073741824,\"ptr_wrapper\":{\"id\":1}},"
                                  "\"value\":{\"first\":\"2024-01-02 03:04:06\",\"second\":\"B\"}},"
                                  "{\"key\":{\"polymorphic_id\":0},\"value\":{\"first\":\"\",\"second\":\"C\"}}]";
    static const QByteArray presenceText = presence;
    static const QByteArray uploads =
        "{\"2024-01-02 23:04:05\":{\"second\":" + written(static_cast<db::UploadLogStatus>(2)) + ",\"first\":\"x\"}}";
    return {
        reply<int>("a number", "7", "7"),
        reply<int>("a fraction is no int", "2.5", "fails: rapidjson internal assertion failure: data_.f.flags & kIntFlag"),
        reply<common::Snapshot>("bytes in Base64", "{\"second\":\"AAEC\",\"first\":\"a.jpg\"}", "{\"first\":\"a.jpg\",\"second\":\"AAEC\"}"),
        reply<common::Snapshot>("\"<NULL>\" is no bytes", "{\"first\":\"a.jpg\",\"second\":\"<NULL>\"}", "{\"first\":\"a.jpg\",\"second\":\"<NULL>\"}"),
        reply<common::Snapshot>("both halves are needed", "{\"first\":\"a.jpg\"}", "fails: JSON Parsing failed - provided NVP (second) not found"),
        reply<common::CheckUserResponse>("a known name", "\"Deleted\"", "\"Deleted\""),
        reply<common::CheckUserResponse>("an unknown name keeps the first value", "\"Gone\"", "\"NoProblem\""),
        reply<std::experimental::optional<common::TrackingData>>("no data is no tracking", nullptr, "none"),
        reply<std::experimental::optional<common::TrackingData>>("an empty record is tracking", "{}", "0//no camera"),
        reply<std::experimental::optional<common::TrackingData>>("a camera without its url", "{\"camera\":{\"name\":\"C\"},\"readerName\":\"G\"}", "0/G/C"),
        reply<std::experimental::optional<common::TrackingData>>("null is refused", "null", "fails: rapidjson internal assertion failure: IsObject()"),
        reply<QList<common::EventProjection>>("members in reverse order", "[{\"activityCode\":4,\"doorName\":\"D\",\"severity\":\"Grant\",\"code\":2,\"id\":1}]", "1/2/4/D/4"),
        reply<QList<common::EventProjection>>("an unknown member is skipped and reading goes on", "[{\"id\":1,\"other\":{\"a\":[1,2]},\"code\":2}]", "1/2/0//0"),
        reply<QList<common::EventProjection>>("an unknown severity keeps the first value", "[{\"severity\":\"Dire\"}]", "0/0/0//0"),
        reply<QList<common::EventProjection>>("an activity code above 255 is refused, not cut", "[{\"activityCode\":300}]", "fails: Value out of the 8-bit range: 300"),
        reply<QList<common::EventProjection>>("a list must not be null", "null", "fails: rapidjson internal assertion failure: IsObject()"),
        reply<common::AcuStatusMap>("ids as member names", "{\"12\":{\"id\":3,\"fields\":{}}}", "12:3"),
        reply<common::AcuStatusMap>("a name that is no number", "{\"x\":{\"id\":3,\"fields\":{}}}", "fails: Invalid map key: x"),
        reply<common::DoorCameraMap>("directions travel as numbers", "{\"2\":{\"first\":\"a\",\"second\":\"b\"}}", "2:a/b"),
        reply<common::DoorCameraMap>("a direction that is no number", "{\"In\":{\"first\":\"a\",\"second\":\"b\"}}", "fails: Invalid map key: In"),
        reply<common::EntityTypeCounts>("entity types by name", "{\"Door\":4}", "Door:4"),
        reply<common::EntityTypeCounts>("a name that is no entity type", "{\"Nope\":4}", "fails: Invalid map key: Nope"),
        reply<common::UploadHistory>("upload times as names, 24-hour", uploads.constData(), "2024-01-02T23:04:05:x/2"),
        reply<common::UploadHistory>("a time that does not parse would merge entries", "{\"yesterday\":{\"first\":\"x\",\"second\":\"\"}}", "fails: Invalid map key: yesterday"),
        reply<common::PresenceMap>("one user named twice is one entry; a null user is none", presenceText.constData(), "7:2024-01-02T03:04:06.000/B"),
        reply<common::PresenceMap>("an empty list", "[]", ""),
        reply<common::PersonLocationPage>("no data set stays none", "{\"totalCount\":0,\"projection\":[]}", "no set/0/0/-1"),
        reply<common::PersonLocationPage>("an empty data set is a set", "{\"dataSet\":{\"token\":\"{00000000-0000-0000-0000-000000000001}\"}}", "{00000000-0000-0000-0000-000000000001}/0/0/-1"),
        reply<common::PersonLocationPage>("a fraction as total", "{\"totalCount\":2.5}", "fails: rapidjson internal assertion failure: data_.f.flags & kIntFlag"),
        reply<common::TruckActivityPage>("the reader id of a truck row is a text", "{\"projectionDataResponse\":{\"projection\":[{\"event_readerId\":5}]}}", "fails: rapidjson internal assertion failure: IsString()"),
        reply<common::TruckActivityPage>("an auxiliary user keeps its defaults", "{\"auxItems\":{\"3\":{}}}", "no set/0/0/{\"3\":{\"id\":-1,\"name\":\"none\",\"isDeleted\":false,\"isGuest\":false}}"),
        reply<common::TruckActivityPage>("an auxiliary key that is no number", "{\"auxItems\":{\"x\":{}}}", "fails: Invalid map key: x"),
        reply<common::AdminInitialContent>("no state", "{\"version\":\"2024-01-02 03:04:05.006\",\"added\":{\"polymorphic_id\":0}}", "2024-01-02T03:04:05.006/no state"),
        reply<common::AdminInitialContent>("initial data of the class itself is refused", "{\"fullState\":{\"polymorphic_id\":1073741824,\"ptr_wrapper\":{\"id\":2147483649,\"data\":{}}}}", "fails: This struct is prevented from being deserialized as it's used by mobile clients only."),
        reply<QList<common::Culture>>("members by name, one missing keeps its default", "[{\"isoValue\":\"hu\",\"cultureName\":\"hu-HU\"}]", "[{\"cultureName\":\"hu-HU\",\"displayName\":\"\",\"localName\":\"\",\"isoValue\":\"hu\"}]"),
        reply<common::EvacuationData>("no evacuation", "{\"evacuatingUsers\":[{\"userId\":2}]}", "-1/none/1/"),
    };
}

} // namespace groupm_replies_test

TEST(MonitorRepliesTest, EachResultReadsItsReplyOrRefusesIt)
{
    using namespace groupm_replies_test;
    groupm_test::registerTypesOnce();
    for (const ReplyCase& row : replyCases()) {
        SCOPED_TRACE(row.label);
        const QString envelope = row.data.isNull() ? QStringLiteral("{\"code\":0,\"message\":\"\"}")
                                                   : QStringLiteral("{\"data\":%1,\"message\":\"\",\"code\":0}").arg(row.data);
        EXPECT_EQ(row.read(envelope).toStdString(), row.expected.toStdString());
    }
}

// The envelope itself: "code" is required, a top-level array says nothing about success.
TEST(MonitorRepliesTest, AReplyWithoutAnIntegerCodeIsUndecodable)
{
    using namespace groupm_replies_test;
    for (const char* text : {"{}", "[]", "{\"code\":\"0\",\"data\":7}"}) {
        SCOPED_TRACE(text);
        const QByteArray result = read<int>(QString::fromLatin1(text));
        EXPECT_TRUE(result.startsWith("fails: ")) << result.toStdString();
    }
}
