#include "tests/remote/small/SmallClientFixture.h"

#include "libs/common/APIException.h"
#include "libs/common/RemoteException.h"
#include "remote/small/RemoteDatabaseControlService.h"
#include "remote/small/RemoteVenueAdmissionWebAPIService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

using namespace orvane;

namespace database_venue_test {

using DatabaseControlFixture = small_client_test::SmallClientFixture<remote::RemoteDatabaseControlService>;
using VenueFixture = small_client_test::SmallClientFixture<remote::RemoteVenueAdmissionWebAPIService>;

QJsonObject serverConnection()
{
    return QJsonObject{{QStringLiteral("selected"), true},
                       {QStringLiteral("type"), QStringLiteral("PostgreSQL")},
                       {QStringLiteral("connectionMode"), QStringLiteral("HttpsSelfSigned")},
                       {QStringLiteral("name"), QStringLiteral("main")},
                       {QStringLiteral("path"), QStringLiteral("db.example")},
                       {QStringLiteral("dbPort"), 5432},
                       {QStringLiteral("username"), QStringLiteral("orvane")},
                       {QStringLiteral("password"), QStringLiteral("db-s3cret")},
                       {QStringLiteral("database"), QStringLiteral("orvane")},
                       {QStringLiteral("port"), 8443},
                       {QStringLiteral("signalingPort"), 8444},
                       {QStringLiteral("lastUsed"), QStringLiteral("2026-03-01 10:20:30")}};
}

} // namespace database_venue_test

using database_venue_test::DatabaseControlFixture;
using database_venue_test::VenueFixture;

TEST_F(DatabaseControlFixture, TheServersConnectionIsReadWholeAndWithoutItsPasswordInTheLog)
{
    answerOk(QStringLiteral("DatabaseControlService/getDatabaseConnection"), database_venue_test::serverConnection());
    orvane::test::LogCapture log;
    const auto read = run(client->getDatabaseConnection());

    ASSERT_EQ(read->getState(), sqnd::common::AsyncTask::Finished);
    const common::DatabaseNode node = read->getResult();
    EXPECT_EQ(node.kind, 1);
    EXPECT_EQ(node.securityLevel, 2);
    EXPECT_EQ(node.name, QStringLiteral("main"));
    EXPECT_EQ(node.address, QStringLiteral("db.example"));
    EXPECT_EQ(node.port, 8443);
    EXPECT_EQ(node.signalingPort, 8444);
    EXPECT_EQ(node.lastUsed, QDateTime(QDate(2026, 3, 1), QTime(10, 20, 30)));
    EXPECT_TRUE(node.used);
    EXPECT_EQ(node.database, QStringLiteral("orvane"));
    EXPECT_FALSE(log.contains(QStringLiteral("db-s3cret")));
}

TEST_F(DatabaseControlFixture, AnIncompleteOrMistypedConnectionFailsTheCall)
{
    QJsonObject missing = database_venue_test::serverConnection();
    missing.remove(QStringLiteral("signalingPort"));
    QJsonObject mistyped = database_venue_test::serverConnection();
    mistyped.insert(QStringLiteral("port"), QStringLiteral("8443"));
    for (const QJsonObject& data : {missing, mistyped}) {
        server.addAnswer(QStringLiteral("DatabaseControlService/getDatabaseConnection"),
                         orvane::test::FakeServerScenario::Answer::ok(data));
        const auto read = run(client->getDatabaseConnection());
        ASSERT_EQ(read->getState(), sqnd::common::AsyncTask::Failed);
        try {
            read->throwStoredException();
        } catch (const common::RemoteException& error) {
            EXPECT_EQ(error.getKind(), QStringLiteral("SerializationException"));
        }
    }
}

TEST_F(DatabaseControlFixture, ConnectionErrorsAreRelayedAndUnsupportedOperationsThrow)
{
    openPushChannel();
    QSignalSpy errors(client->meta(), &common::details::IDatabaseControlServiceMeta::databaseConnectionError);
    server.pushSignal(QStringLiteral("databaseConnectionError"),
                      QJsonObject{{QStringLiteral("message"), QStringLiteral("gone")}});
    server.pushSignal(QStringLiteral("databaseConnectionError"), QJsonObject());
    ASSERT_TRUE(remote_test::waitUntil([&] { return errors.count() == 2; }));
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("gone"));
    EXPECT_EQ(errors.at(1).at(0).toString(), QString());

    EXPECT_THROW(client->testDatabaseConnection({}), common::APIException);
    EXPECT_THROW(client->setDatabaseConnection({}), common::APIException);
    EXPECT_THROW(client->initializeDatabase(), common::APIException);
    EXPECT_THROW(client->deinitializeDatabase(), common::APIException);
    EXPECT_TRUE(orvane::test::staysFalse([&] { return !server.requests().isEmpty(); }));
}

TEST_F(VenueFixture, TicketCallsSendTheirMembersAndReadTheirResults)
{
    answerOk(QStringLiteral("VenueAdmissionWebAPIService/getAvailableTicketConfigurations"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), 3}, {QStringLiteral("name"), QStringLiteral("Day")}}});
    answerOk(QStringLiteral("VenueAdmissionWebAPIService/publishTicket"));
    server.addAnswer(QStringLiteral("VenueAdmissionWebAPIService/getBaseUrl"),
                     orvane::test::FakeServerScenario::Answer::envelope(
                         QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("message"), QString()}}));

    const auto configurations = run(client->getAvailableTicketConfigurations({}));
    run(client->publishTicket(7, {}));
    const auto baseUrl = run(client->getBaseUrl());

    ASSERT_EQ(configurations->getResult().size(), 1);
    EXPECT_EQ(configurations->getResult().first().id, 3);
    EXPECT_EQ(configurations->getResult().first().name, QStringLiteral("Day"));
    EXPECT_EQ(baseUrl->getState(), sqnd::common::AsyncTask::Finished);
    EXPECT_FALSE(baseUrl->getResult());
    const auto publish = server.requestsFor(QStringLiteral("VenueAdmissionWebAPIService/publishTicket"));
    ASSERT_EQ(publish.size(), 1);
    EXPECT_EQ(publish.first().body, "{\n    \"configId\": 7,\n    \"context\": \"\"\n}");
    EXPECT_THROW(client->setBaseUrl(QStringLiteral("https://x.example")), common::APIException);
}
