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
    };
    for (const auto& c : cases)
        EXPECT_EQ(thrownMessage([&] { loadReplyStatus(QString::fromStdString(c.reply)); }), c.message) << c.reply;
    // Numbers at the edges of the double range are read, also those on which the parser's
    // full-precision conversion reads out of bounds (the first crashed every reader).
    const std::string edgeNumbers[] = {
        "128.74836467836484838364836483643636483648e-336",
        "55555555555555556." + std::string(900, '0') + "55555E-589",
        "1e-302",
        "1" + std::string(60, '0') + "e308",
        "4.9e-324",
        "1.7976931348623157e308",
        "-2.2250738585072014e-300",
        "0.000",
        "12345678901234567890123",
        "0." + std::string(400, '0') + "1",
    };
    for (const auto& number : edgeNumbers)
        EXPECT_EQ(loadReplyStatus(QString::fromStdString("{\"code\": 2, \"x\": " + number + "}")).code, 2) << number;
    // 64 levels are still read.
    EXPECT_EQ(loadReplyStatus(QString::fromStdString("{\"code\": 4, \"d\": " + std::string(63, '[') + std::string(63, ']') + "}")).code, 4);
}
