#include "libs/remote/LogRedaction.h"

#include <QByteArray>

#include <gtest/gtest.h>

using orvane::remote::LogRedaction;

TEST(LogRedactionTest, SecretsAreMaskedAtAnyDepthAndTheRestIsKept)
{
    struct Case
    {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"username": "ann", "password": "x"})", R"({"username": "ann", "password": "***"})"},
        {R"({"a":{"b":[{"newPass":"p1","oldPass":"p0"}]}})", R"({"a":{"b":[{"newPass":"***","oldPass":"***"}]}})"},
        {R"({"token":"t","passwordHash":{"nested":1},"pin":[1,2]})", R"({"token":"***","passwordHash":"***","pin":"***"})"},
        {R"({"visitorPin":"1234","pinCode":5678,"count":3})", R"({"visitorPin":"***","pinCode":"***","count":3})"},
        {R"({"fingerprint":{"data":"AAAA","finger":2},"data":"kept"})",
         R"({"fingerprint":{"data":"***","finger":2},"data":"kept"})"},
        {R"({"tokenizer":"kept","pinned":true})", R"({"tokenizer":"kept","pinned":true})"},
        {R"(not json "password": "x")", R"(not json "password": "x")"},
        // Password settings (keys 0 and 34) in stored-value maps and in a pushed change, in either order.
        {R"({"values":{"0":{"type":"QByteArray","value":"AQID"},"34":{"type":"QString","value":"s"},"35":{"type":"int","value":1}}})",
         R"({"values":{"0":"***","34":"***","35":{"type":"int","value":1}}})"},
        {R"({"code":0,"data":{"34":{"type":"QString","value":"s"}}})", R"({"code":0,"data":{"34":"***"}})"},
        {R"({"signal":{"params":{"value":{"type":"QString","value":"s"},"key":"34"}}})",
         R"({"signal":{"params":{"value":"***","key":"34"}}})"},
        {R"({"params":{"key":"12","value":{"type":"QString","value":"kept"}},"data":{"34":1}})",
         R"({"params":{"key":"12","value":{"type":"QString","value":"kept"}},"data":{"34":1}})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogRedaction::redact(QByteArray(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

TEST(LogRedactionTest, LongBase64PayloadsShowOnlyTheirSize)
{
    const QByteArray photo = QByteArray(300, 'x').toBase64();
    const QString redacted = LogRedaction::redact(QByteArrayLiteral("{\"photo\":\"") + photo + "\",\"id\":5}");
    EXPECT_EQ(redacted, QStringLiteral("{\"photo\":\"[300 bytes]\",\"id\":5}"));

    const QString text = QStringLiteral("{\"note\":\"%1\"}").arg(QString(200, QLatin1Char(' ')));
    EXPECT_EQ(LogRedaction::redact(text), text); // long, but no Base64
}

TEST(LogRedactionTest, TruncatedBodiesDoNotBreakIt)
{
    EXPECT_EQ(LogRedaction::redact(QByteArrayLiteral("{\"password\":\"abc")), QStringLiteral("{\"password\":\"***\""));
    EXPECT_EQ(LogRedaction::redact(QByteArray()), QString());
}
