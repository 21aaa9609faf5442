#include "tests/serialization/RecordTestSupport.h"

#include "libs/remote/LogRedaction.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace record_redaction_tests {

class RecordRedaction : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { setUpSerializationTypes(); }
};

} // namespace record_redaction_tests

using record_redaction_tests::RecordRedaction;

// The secrets of these records never reach a log line: the remote layer's one redaction masks
// them in every body where the records travel.
TEST_F(RecordRedaction, SecretsOfRecordsAreMaskedInLoggedBodies)
{
    struct Case
    {
        const char* type;
        const char* member;
        const char* secret;
        const char* body; // %1 stands for the record's object
    };
    const Case cases[] = {
        {"SMTPConnection", "password", "smtp-Secret-1", R"({"connection":%1,"context":""})"},
        {"SMTPConnection", "password", "smtp-Secret-2", R"({"message":{"subject":"s"},"conn":%1})"},
        {"SMTPConnection", "password", "smtp-Secret-3", R"({"code":0,"message":"","data":%1})"},
        {"TerminalInitializationData", "passwordHash", "hash-Secret-4", R"({"code":0,"message":"","data":%1})"},
        {"TerminalInitializationData", "authToken", "token-Secret-5", R"({"code":0,"message":"","data":%1})"},
        {"FingerprintData", "data", "AQIDBAUGBwg=", R"({"fingerprint":%1})"},
        {"FingerprintDto", "data", "dto-Secret-6", R"({"fingerprints":[%1]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.body);
        RecordObject record(c.type);
        record.read(filledObject(c.type));
        record.read("{\"" + std::string(c.member) + "\":\"" + c.secret + "\"}");
        const std::string object = record.write();
        ASSERT_NE(object.find(c.secret), std::string::npos);

        const QString body = QString::fromUtf8(c.body).arg(QString::fromStdString(object));
        const QString logged = remote::LogRedaction::redact(body);
        EXPECT_FALSE(logged.contains(QString::fromUtf8(c.secret))) << logged.toStdString();
        EXPECT_TRUE(logged.contains(QStringLiteral("\"%1\":\"***\"").arg(QString::fromUtf8(c.member)))) << logged.toStdString();
    }
}

// Fingerprint templates travel as the "data" of records in request and reply bodies whose own
// member is also named "data" (storeFingerprintData, getFingerprintData). Disabled while the
// redaction recognises a fingerprint only by an owner member whose name says "fingerprint":
// short templates in these bodies still reach the log.
TEST_F(RecordRedaction, FingerprintTemplatesAreMaskedInsideDataArrays)
{
    for (const char* type : {"FingerprintDto", "FingerprintData"}) {
        SCOPED_TRACE(type);
        RecordObject record(type);
        record.read(filledObject(type));
        record.read(R"({"data":"AQIDBAUG"})");
        const QString object = QString::fromStdString(record.write());
        for (const QString& body : {QStringLiteral("{\"managerId\":1,\"data\":[%1],\"context\":\"\"}").arg(object),
                                    QStringLiteral("{\"code\":0,\"message\":\"\",\"data\":[%1]}").arg(object)}) {
            const QString logged = remote::LogRedaction::redact(body);
            EXPECT_FALSE(logged.contains(QStringLiteral("AQIDBAUG"))) << logged.toStdString();
        }
    }
}
