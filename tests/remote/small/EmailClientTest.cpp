#include "tests/remote/small/SmallClientFixture.h"

#include "libs/common/APIException.h"
#include "libs/common/RemoteException.h"
#include "remote/small/RemoteEmailService.h"

#include <QElapsedTimer>
#include <QJsonObject>

using namespace orvane;
using FakeAnswer = orvane::test::FakeServerScenario::Answer;

namespace email_test {

using EmailFixture = small_client_test::SmallClientFixture<remote::RemoteEmailService>;

common::SMTPConnection secretConnection()
{
    common::SMTPConnection connection;
    connection.host_ = QStringLiteral("mail.example");
    connection.port_ = 587;
    connection.encryptionType_ = common::SMTPEncryptionType::TLS;
    connection.username_ = QStringLiteral("mailer");
    connection.password_ = QStringLiteral("s3cret-smtp");
    return connection;
}

} // namespace email_test

using email_test::EmailFixture;

TEST_F(EmailFixture, InitBatchEmailTypeSendsItsTwoMembersAndReturnsWithTheReply)
{
    answerOk(QStringLiteral("EmailService/initBatchEmailType"));
    orvane::test::LogCapture log;
    client->initBatchEmailType(common::BatchEmailType::WorktimeRequestApproval, 3);

    const auto requests = server.requestsFor(QStringLiteral("EmailService/initBatchEmailType"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().body,
              "{\n    \"kind\": \"WorktimeRequestApproval\",\n    \"batchCollection\": 3\n}");
    EXPECT_TRUE(log.contains(QStringLiteral("HTTP envelope request:")));
    EXPECT_FALSE(log.contains(QStringLiteral("Starting remote call")));
}

TEST_F(EmailFixture, InitBatchEmailTypeThrowsTheServersError)
{
    server.addAnswer(QStringLiteral("EmailService/initBatchEmailType"), FakeAnswer::failure(7, QStringLiteral("busy")));
    try {
        client->initBatchEmailType(common::BatchEmailType::HollbrookNotification, 1);
        FAIL() << "no exception";
    } catch (const common::APIException& error) {
        EXPECT_EQ(error.getCode(), 7);
    }
}

TEST_F(EmailFixture, InitBatchEmailTypeGivesUpOnASilentServer)
{
    remote::RemoteServiceBase::setDefaultRequestTimeout(300);
    server.addAnswer(QStringLiteral("EmailService/initBatchEmailType"), FakeAnswer::ok().withDelay(4000));
    QElapsedTimer clock;
    clock.start();
    try {
        client->initBatchEmailType(common::BatchEmailType::WorktimeRequestApproval, 3);
        FAIL() << "no exception";
    } catch (const common::RemoteException& error) {
        EXPECT_EQ(error.getKind(), QStringLiteral("TimeoutError"));
    }
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST_F(EmailFixture, RefusedOverloadThrowsWithoutSending)
{
    try {
        client->sendToAddress(common::EmailRecipient(), common::EmailMessage());
        FAIL() << "no exception";
    } catch (const common::APIException& error) {
        EXPECT_EQ(error.getCode(), common::APIException::NotSupported.first);
    }
    EXPECT_TRUE(orvane::test::staysFalse([&] { return !server.requests().isEmpty(); }));
}

TEST_F(EmailFixture, MailBodiesCarryTheirRecordsInOrder)
{
    answerOk(QStringLiteral("EmailService/sendToAddress_2"));
    answerOk(QStringLiteral("EmailService/sendBatch"));
    common::EmailRecipient to{QStringLiteral("a@b.example"), QStringLiteral("Ann"), QStringLiteral("Dear Ann"),
                              QString(), QStringLiteral("en")};
    common::EmailMessage plain{QStringLiteral("Hi"), QStringLiteral("Text"), {}, QByteArray()};
    common::EmailMessage attached{QStringLiteral("Hi"), QStringLiteral("Text"), {QStringLiteral("r.pdf")},
                                  QByteArray("", 0)};

    orvane::test::LogCapture log;
    run(client->sendToAddress(to, plain, email_test::secretConnection()));
    run(client->sendBatch(to, attached, QStringLiteral("https://x.example"),
                          static_cast<common::BatchEmailType>(2), true));

    const QByteArray recipient = "{\"address\":\"a@b.example\",\"name\":\"Ann\",\"dearText\":\"Dear Ann\","
                                 "\"assessText\":\"\",\"language\":\"en\"}";
    EXPECT_EQ(sentBody(QStringLiteral("EmailService/sendToAddress_2")),
              "{\"to\":" + recipient
                  + ",\"message\":{\"subject\":\"Hi\",\"text\":\"Text\",\"inlineAttachment\":\"<NULL>\"},"
                    "\"conn\":{\"host\":\"mail.example\",\"port\":587,\"encryptionType\":\"TLS\",\"sslTolerance\":"
                    "\"Strict\",\"username\":\"mailer\",\"password\":\"s3cret-smtp\",\"senderAddress\":\"\","
                    "\"senderName\":\"\"}}");
    EXPECT_EQ(sentBody(QStringLiteral("EmailService/sendBatch")),
              "{\"to\":" + recipient
                  + ",\"message\":{\"subject\":\"Hi\",\"text\":\"Text\",\"attachments\":[\"r.pdf\"],"
                    "\"inlineAttachment\":\"\"},\"url\":\"https://x.example\",\"kind\":\"\",\"isAssessNecessary\":true}");
    EXPECT_TRUE(log.contains(QStringLiteral("Starting remote call: EmailService::sendToAddress_2 - Request ID:")));
}

TEST_F(EmailFixture, TheSmtpPasswordNeverReachesTheLog)
{
    answerOk(QStringLiteral("EmailService/setSMTPConnection"));
    QJsonObject stored{{QStringLiteral("host"), QStringLiteral("mail.example")},
                       {QStringLiteral("port"), 25},
                       {QStringLiteral("encryptionType"), QStringLiteral("SSL")},
                       {QStringLiteral("password"), QStringLiteral("s3cret-smtp")}};
    answerOk(QStringLiteral("EmailService/getSMTPConnection"), stored);

    orvane::test::LogCapture log;
    run(client->setSMTPConnection(email_test::secretConnection()));
    const auto read = run(client->getSMTPConnection());

    ASSERT_EQ(read->getState(), sqnd::common::AsyncTask::Finished);
    const common::SMTPConnection connection = read->getResult();
    EXPECT_EQ(connection.host_, QStringLiteral("mail.example"));
    EXPECT_EQ(connection.port_, 25);
    EXPECT_EQ(connection.encryptionType_, common::SMTPEncryptionType::SSL);
    EXPECT_EQ(connection.password_, QStringLiteral("s3cret-smtp"));
    EXPECT_EQ(sentBody(QStringLiteral("EmailService/getSMTPConnection")), "{}");
    EXPECT_TRUE(log.contains(QStringLiteral("Starting remote call: EmailService::getSMTPConnection")));
    // The request of the setter and the reply of the getter stay out of the log.
    EXPECT_EQ(log.count(QStringLiteral("Envelope request:")), 1);
    EXPECT_EQ(log.count(QStringLiteral("Envelope response:")), 1);
    for (const QString& line : log.messages())
        EXPECT_FALSE(line.contains(QStringLiteral("s3cret-smtp"))) << line.toStdString();
}

TEST_F(EmailFixture, CancellingACallInFlightEndsItQuietlyUnderItsInterfaceName)
{
    server.addAnswer(QStringLiteral("EmailService/sendToAddress_2"), FakeAnswer::ok().withDelay(3000));
    orvane::test::LogCapture log;
    auto task = client->sendToAddress(common::EmailRecipient(), common::EmailMessage(), common::SMTPConnection());
    task->runUnmanaged();
    ASSERT_TRUE(server.waitForRequestCount(QStringLiteral("EmailService/sendToAddress_2"), 1));
    task->cancel();

    ASSERT_TRUE(remote_test::waitUntil([&] { return log.contains(QStringLiteral("Request has been canceled.")); }));
    EXPECT_TRUE(log.contains(QtInfoMsg, QStringLiteral("Dispatching cancellation of EmailService::sendToAddress - "
                                                       "Request ID:")));
    EXPECT_EQ(task->getState(), sqnd::common::AsyncTask::Canceled);
}
