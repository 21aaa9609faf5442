// The server probe against the fake server: outcomes, failures and the certificate policy.
#include "app/ServerProbe.h"
#include "libs/remote/CertificatePinning.h"

#include "tests/support/FakeServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WaitUntil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>

#include <gtest/gtest.h>

using orvane::client::ServerProbe;
using orvane::common::DatabaseNode;
using orvane::test::FakeServer;
using orvane::test::FakeServerScenario;
using orvane::test::LogCapture;

namespace {

DatabaseNode probedEntry(quint16 port, int securityLevel = 0)
{
    DatabaseNode node;
    node.kind = DatabaseNode::ServerKind;
    node.securityLevel = securityLevel;
    node.name = QStringLiteral("Fake");
    node.address = QStringLiteral("127.0.0.1");
    node.port = port;
    node.signalingPort = port;
    return node;
}

} // namespace

class ServerProbeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&probe, &ServerProbe::probingSuccess, [this] { ++successes; });
        QObject::connect(&probe, &ServerProbe::probingFailure, [this] { ++failures; });
    }

    // Runs events until the probe has given its outcome the expected number of times; one more
    // coming late fails the test.
    void runProbe(const DatabaseNode& node, int settleMs = 300, int outcomes = 1)
    {
        const int decided = successes + failures;
        probe.probeServer(node);
        ASSERT_TRUE(orvane::test::waitUntil([&] { return successes + failures >= decided + outcomes; },
                                            ServerProbe::TimeoutMs + 2000));
        EXPECT_TRUE(orvane::test::staysFalse([&] { return successes + failures > decided + outcomes; }, settleMs));
    }

    LogCapture log;
    ServerProbe probe;
    int successes = 0;
    int failures = 0;
};

TEST_F(ServerProbeTest, AnsweringServerSucceedsOnce)
{
    FakeServer server;
    server.start();
    runProbe(probedEntry(server.httpPort()));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    ASSERT_EQ(server.requestsFor(QStringLiteral("/api/version")).size(), 1);
    EXPECT_EQ(server.requestsFor(QStringLiteral("/api/version")).first().method, QByteArray("GET"));
    EXPECT_TRUE(log.contains(QtInfoMsg, QStringLiteral("Probing server: QUrl(\"http://127.0.0.1:%1/api/version\")")
                                            .arg(server.httpPort())));
}

TEST_F(ServerProbeTest, NoContentAnswerSucceedsOnce)
{
    FakeServer server;
    server.start();
    server.setScenario(FakeServerScenario().setVersionAnswer(FakeServerScenario::Answer::raw(QByteArray(), 204)));
    runProbe(probedEntry(server.httpPort()));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(ServerProbeTest, RedirectIsNotFollowedAndFails)
{
    FakeServer server;
    server.start();
    server.setScenario(FakeServerScenario().setVersionAnswer(FakeServerScenario::Answer::raw(QByteArray(), 302)));
    runProbe(probedEntry(server.httpPort()));
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Unable to connect to server (127.0.0.1:%1): Unknown error 302")
                                               .arg(server.httpPort())));
}

TEST_F(ServerProbeTest, RefusedConnectionReportsTheErrorTwice)
{
    QTcpServer reserve;
    ASSERT_TRUE(reserve.listen(QHostAddress::LocalHost));
    const quint16 port = reserve.serverPort();
    reserve.close();
    runProbe(probedEntry(port), 300, 2);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Probing error: QNetworkReply::ConnectionRefusedError")));
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Unable to connect to server (127.0.0.1:%1):").arg(port)));
}

TEST_F(ServerProbeTest, SilentServerTimesOut)
{
    FakeServer server;
    server.start();
    server.setScenario(FakeServerScenario().setVersionAnswer(FakeServerScenario::Answer::raw("{}").withDelay(7000)));
    runProbe(probedEntry(server.httpPort()), 1500);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Unable to connect to server (127.0.0.1:%1): Connection timed out")
                                               .arg(server.httpPort())));
}

TEST_F(ServerProbeTest, MissingEntryIsCriticalAndSilent)
{
    probe.probeServer(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_EQ(successes + failures, 0);
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unable to connect to server: No server data provided")));
}

TEST(ServerProbeAddressTest, SchemeAndPortFollowTheEntry)
{
    DatabaseNode node = probedEntry(8443, 2);
    node.address = QStringLiteral("srv.example");
    EXPECT_EQ(ServerProbe::probeAddress(node), QStringLiteral("https://srv.example:8443/api/version"));
    node.securityLevel = 0;
    EXPECT_EQ(ServerProbe::probeAddress(node), QStringLiteral("http://srv.example:8443/api/version"));
    node.kind = 1;
    EXPECT_EQ(ServerProbe::probeAddress(node), QStringLiteral("http://srv.example:-1/api/version"));
}

TEST(ServerProbeAddressTest, ToleratedCertificateErrorsPerLevel)
{
    using E = QSslError;
    EXPECT_TRUE(orvane::remote::CertificatePinning::ignorableErrors(0).isEmpty());
    EXPECT_TRUE(orvane::remote::CertificatePinning::ignorableErrors(1).isEmpty());
    const QList<E::SslError> selfSigned{E::SelfSignedCertificate, E::SelfSignedCertificateInChain, E::CertificateUntrusted};
    EXPECT_EQ(orvane::remote::CertificatePinning::ignorableErrors(2), selfSigned);
    const QList<E::SslError> internal = selfSigned + QList<E::SslError>{E::HostNameMismatch, E::UnableToGetLocalIssuerCertificate,
                                                                         E::UnableToVerifyFirstCertificate, E::InvalidCaCertificate};
    EXPECT_EQ(orvane::remote::CertificatePinning::ignorableErrors(3), internal);
}
