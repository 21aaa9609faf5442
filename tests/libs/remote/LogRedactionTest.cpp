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
