#include "tests/serialization/SerializationTestSupport.h"

#include "libs/common/DeviceEnums.h"
#include "libs/common/ReportEnums.h"
#include "libs/entity/EntityEnums.h"
#include "serialization/values/ValueIO.h"
#include "tests/support/LogCapture.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>

using namespace orvane;
using namespace orvane::serialization;
using orvane::test::readJson;
using orvane::test::thrownMessage;
using orvane::test::writeJson;

namespace {

template<class T>
T readMember(const std::string& valueJson, T value = T{})
{
    readJson("{\"v\":" + valueJson + "}", [&](cereal::JSONInputArchive& ar) {
        ar.setNextName("v");
        readValue(ar, value);
    });
    return value;
}

template<class T>
std::string writeMember(const T& value)
{
    return writeJson([&](cereal::JSONOutputArchive& ar) {
        ar.setNextName("v");
        writeValue(ar, value);
    });
}

struct FailureCase
{
    const char* json;
    std::function<void(const std::string&)> read;
    const char* message;
};

template<class T>
std::function<void(const std::string&)> reader()
{
    return [](const std::string& json) { readMember<T>(json); };
}

} // namespace

TEST(ValueForms, WrongJsonKindsFailWithTheArchiveTexts)
{
    const std::string kInt = "rapidjson internal assertion failure: data_.f.flags & kIntFlag";
    const std::string kUint = "rapidjson internal assertion failure: data_.f.flags & kUintFlag";
    const FailureCase cases[] = {
        {"\"3\"", reader<int>(), kInt.c_str()},
        {"5.0", reader<int>(), kInt.c_str()},
        {"3000000000", reader<int>(), kInt.c_str()},
        {"null", reader<int>(), kInt.c_str()},
        {"-1", reader<unsigned>(), kUint.c_str()},
        {"1", reader<bool>(), "rapidjson internal assertion failure: IsBool()"},
        {"null", reader<QString>(), "rapidjson internal assertion failure: IsString()"},
        {"7", reader<QDate>(), "rapidjson internal assertion failure: IsString()"},
        {"\"x\"", reader<double>(), "rapidjson internal assertion failure: IsNumber()"},
        {"null", reader<QList<int>>(), "rapidjson internal assertion failure: IsObject()"},
        {"{}", reader<QList<int>>(), "rapidjson internal assertion failure: IsArray()"},
        {"[1, 2.5]", reader<QList<int>>(), kInt.c_str()},
        {"{}", reader<QSet<QString>>(), "rapidjson internal assertion failure: IsArray()"},
        {"null", reader<QMap<int, int>>(), "rapidjson internal assertion failure: IsObject()"},
        {"{\"1\": \"2\"}", reader<QMap<int, int>>(), kInt.c_str()},
        {"1", reader<common::ReportLevel>(), "rapidjson internal assertion failure: IsString()"},
        // Undecodable rather than silently wrong.
        {"{\"x\": 1}", reader<QMap<int, int>>(), "Invalid map key: x"},
        {"{\"2021-02-30\": 1}", reader<QMap<QDate, int>>(), "Invalid map key: 2021-02-30"},
        {"{\"Other\": \"a\"}", reader<QMap<common::FirmwareTarget, QString>>(), "Invalid map key: Other"},
        {"70000", reader<unsigned short>(), "Value out of the 16-bit range: 70000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(thrownMessage([&] { c.read(c.json); }), c.message) << c.json;
}

TEST(ValueForms, ScalarsReadAndWrite)
{
    EXPECT_EQ(readMember<double>("5"), 5.0);
    // Below the smallest denormal: zero, without reading outside the parser's tables.
    EXPECT_EQ(readMember<double>("128.74836467836484838364836483643636483648e-336"), 0.0);
    EXPECT_EQ(readMember<double>("0.30000000000000004"), 0.30000000000000004);
    EXPECT_EQ(readMember<unsigned short>("65535"), 65535);
    EXPECT_EQ(writeMember<unsigned short>(65535), R"({"v":65535})");
    EXPECT_EQ(readMember<qlonglong>("-9000000000"), -9000000000LL);

    EXPECT_EQ(writeMember(QByteArray()), R"({"v":"<NULL>"})");
    EXPECT_TRUE(readMember<QByteArray>("\"<NULL>\"").isNull());
    EXPECT_EQ(writeMember(QByteArray("")), R"({"v":""})");
    const QByteArray empty = readMember<QByteArray>("\"\"");
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
    EXPECT_EQ(readMember<QByteArray>("\"AAE=\""), QByteArray("\0\1", 2));

    EXPECT_EQ(writeMember(QString()), R"({"v":""})");
    EXPECT_EQ(readMember<QString>("\"\\u00e9t\\u00e9\""), QString::fromUtf8("été"));

    const QUuid uuid = QUuid::createUuid();
    const std::string digits = uuid.toString(QUuid::WithoutBraces).toStdString();
    EXPECT_EQ(readMember<QUuid>("\"" + digits + "\""), uuid);
    EXPECT_EQ(writeMember(uuid), "{\"v\":\"{" + digits + "}\"}");
    EXPECT_TRUE(readMember<QUuid>("\"abc\"").isNull());

    EXPECT_EQ(writeMember(QDate()), R"({"v":""})");
    EXPECT_EQ(readMember<QDate>("\"2021-03-04\""), QDate(2021, 3, 4));
    EXPECT_FALSE(readMember<QDate>("\"4.3.2021\"").isValid());

    EXPECT_EQ(writeMember(QTime(8, 30)), R"({"v":"08:30:00.000"})");
    EXPECT_FALSE(readMember<QTime>("\"08:30:00\"").isValid());

    const QDateTime local(QDate(2021, 3, 4), QTime(5, 6, 7, 89));
    EXPECT_EQ(writeMember(local), R"({"v":"2021-03-04 05:06:07.089"})");
    EXPECT_EQ(readMember<QDateTime>("\"2021-03-04 05:06:07.089\""), local);
    EXPECT_EQ(readMember<QDateTime>("\"2021-03-04 05:06:07\""), QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));
    EXPECT_EQ(readMember<QDateTime>("\"2021-03-04T05:06:07Z\""),
              QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::UTC).toLocalTime());
    EXPECT_FALSE(readMember<QDateTime>("\"soon\"").isValid());
}

TEST(ValueForms, UnnamedValuesGetAutomaticNames)
{
    EXPECT_EQ(writeJson([](cereal::JSONOutputArchive& ar) {
                  writeValue(ar, 1);
                  writeValue(ar, common::ReportDebugLevel::StepByStep);
              }),
              R"({"value0":1,"value1":"StepByStep"})");
}

TEST(ValueForms, ListsAreArraysReadIntoFreshElements)
{
    EXPECT_EQ(writeMember(QList<int>()), R"({"v":[]})");
    EXPECT_EQ(writeMember(QList<int>{1, 2, 3}), R"({"v":[1,2,3]})");
    EXPECT_EQ(readMember<QList<int>>("[7, 8, 9]", {1, 2, 3, 4, 5}), (QList<int>{7, 8, 9}));
    EXPECT_TRUE(readMember<QList<int>>("[]", {1, 2, 3}).isEmpty());
    EXPECT_EQ(writeMember(QStringList{QString(), "a"}), R"({"v":["","a"]})");
    EXPECT_EQ(readMember<QStringList>(R"(["", "a"])"), (QStringList{"", "a"}));
    EXPECT_EQ(readMember<QSet<QString>>(R"(["a", "b", "a"])"), (QSet<QString>{"a", "b"}));

    using db::AttendanceRequestStatus;
    const QList<AttendanceRequestStatus> statuses{static_cast<AttendanceRequestStatus>(1), static_cast<AttendanceRequestStatus>(1)};
    // Entity enumerations are numbers; a text names no value of theirs.
    EXPECT_EQ(writeMember(statuses), R"({"v":[1,1]})");
    EXPECT_EQ(readMember<QList<AttendanceRequestStatus>>("[1,1]"), statuses);
    EXPECT_EQ(thrownMessage([] { readMember<QList<AttendanceRequestStatus>>(R"([1,"Pending"])"); }),
              "rapidjson internal assertion failure: data_.f.flags & kIntFlag");
}

TEST(ValueForms, UnknownEnumerationNamesAreDroppedFromListsWithAWarning)
{
    test::LogCapture log;
    EXPECT_EQ(readMember<QList<common::ReportLevel>>(R"(["raw","Raw"])"), QList<common::ReportLevel>{common::ReportLevel::Raw});
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Dropped unknown name raw from a list of orvane::common::ReportLevel")));
}

TEST(ValueForms, MapKeysComeOutInKeyOrder)
{
    EXPECT_EQ(writeMember(QMap<int, int>{{10, 1}, {9, 2}, {-1, 3}}), R"({"v":{"-1":3,"9":2,"10":1}})");
    EXPECT_EQ(writeMember(QMap<QString, QString>{{"b", "1"}, {"B", "2"}, {"a", "3"}}), R"({"v":{"B":"2","a":"3","b":"1"}})");
    EXPECT_EQ(writeMember(QMap<QDate, int>{{QDate(2022, 1, 1), 1}, {QDate(2021, 12, 31), 2}}),
              R"({"v":{"2021-12-31":2,"2022-01-01":1}})");
    EXPECT_EQ(writeMember(QMap<common::FirmwareTarget, QString>{{common::FirmwareTarget::CoCPU, "c"},
                                                                 {common::FirmwareTarget::MainCPU, "m"}}),
              R"({"v":{"MainCPU":"m","CoCPU":"c"}})");
    EXPECT_EQ(writeMember(QMap<QString, QByteArray>{{"p", QByteArray()}}), R"({"v":{"p":"<NULL>"}})");
    EXPECT_EQ(writeMember(QMap<int, int>()), R"({"v":{}})");

    // A key named twice: both entries are read; the later one is seen and written back.
    const auto twice = readMember<QMap<int, int>>(R"({"5":1,"5":2})");
    EXPECT_EQ(twice.count(5), 2);
    EXPECT_EQ(twice.value(5), 2);
    EXPECT_EQ(writeMember(twice), R"({"v":{"5":2}})");

    // An array where a map stands reads as an empty map.
    EXPECT_TRUE((readMember<QMap<int, int>>("[1, 2]", QMap<int, int>{{1, 1}}).isEmpty()));

    using Nested = QMap<QDate, QMap<int, QList<int>>>;
    const Nested nested{{QDate(2021, 5, 1), {{3, {1, 2}}, {1, {}}}}};
    const std::string text = writeMember(nested);
    EXPECT_EQ(text, R"({"v":{"2021-05-01":{"1":[],"3":[1,2]}}})");
    EXPECT_EQ(readMember<Nested>(R"({"2021-05-01":{"1":[],"3":[1,2]}})"), nested);
}
