#include "tests/serialization/SerializationTestSupport.h"

#include "serialization/values/ReplyStatus.h"

#include <gtest/gtest.h>

using orvane::serialization::loadReplyStatus;
using orvane::test::thrownMessage;

TEST(ReplyStatus, ReadsCodeAndMessageInAnyOrder)
{
    struct Case
    {
        const char* reply;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {R"({"message": "m", "code": 3})", 3, "m"},
        {R"({"code": 0, "data": {"deep": [1, {"x": null}]}})", 0, ""},
        {R"({"code": 1, "code": 2})", 2, ""},
        {R"({"extra": true, "code": -7, "message": "\u00e9"})", -7, "é"},
    };
    for (const auto& c : cases) {
        const auto status = loadReplyStatus(QString::fromUtf8(c.reply));
        EXPECT_EQ(status.code, c.code) << c.reply;
        EXPECT_EQ(status.message, QString::fromUtf8(c.message)) << c.reply;
    }
}

TEST(ReplyStatus, UndecodableRepliesThrow)
{
    const std::string nested = std::string(65, '[') + std::string(65, ']');
    struct Case
    {
        std::string reply;
        const char* message;
    };
    const Case cases[] = {
        {"{}", "JSON Parsing failed - provided NVP (code) not found"},
        {"[]", "JSON Parsing failed - provided NVP (code) not found"},
        {R"({"message": "only"})", "JSON Parsing failed - provided NVP (code) not found"},
        {"not json", "rapidjson internal assertion failure: IsObject()"},
        {"", "rapidjson internal assertion failure: IsObject()"},
        {R"({"code": "3"})", "rapidjson internal assertion failure: data_.f.flags & kIntFlag"},
        {R"({"code": 3.5})", "rapidjson internal assertion failure: data_.f.flags & kIntFlag"},
        {R"({"code": 1, "message": null})", "rapidjson internal assertion failure: IsString()"},
        {"{\"code\": 0, \"data\": " + nested + "}", "JSON nesting deeper than 64 levels"},
        // Numbers the parser's full-precision conversion would read out of bounds (found by fuzzing).
        {"{\"code\": 0, \"x\": 55555555555555556." + std::string(900, '0') + "55555E-589}",
         "JSON number out of range: 55555555555555556.0000000000000000000000"},
        {"{\"code\": 0, \"x\": 1" + std::string(60, '0') + "e308}",
         "JSON number out of range: 1000000000000000000000000000000000000000"},
        {R"({"code": 0, "x": 1e-302})", "JSON number out of range: 1e-302"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(thrownMessage([&] { loadReplyStatus(QString::fromStdString(c.reply)); }), c.message) << c.reply;
    // Ordinary numbers at the edges of the double range are read.
    EXPECT_EQ(loadReplyStatus(R"({"code": 2, "x": [1.7976931348623157e308, -2.2250738585072014e-300, 0.000, 12345678901234567890123]})").code, 2);
    // 64 levels are still read.
    EXPECT_EQ(loadReplyStatus(QString::fromStdString("{\"code\": 4, \"d\": " + std::string(63, '[') + std::string(63, ']') + "}")).code, 4);
}
