// The probe's certificate policy against a local TLS server with generated certificates.
#include "app/ServerProbe.h"
#include "tests/support/SelfSignedCertificate.h"
#include "libs/remote/CertificatePinning.h"

#include "tests/support/LogCapture.h"
#include "tests/support/WaitUntil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using orvane::client::ServerProbe;
using orvane::common::DatabaseNode;
using orvane::test::LogCapture;

namespace {

// Answers every request with 200 over TLS, presenting the given certificate.
class TlsVersionServer : public QTcpServer
{
public:
    TlsVersionServer(QSslCertificate certificate, QSslKey key)
        : certificate(std::move(certificate))
        , key(std::move(key))
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(certificate);
        socket->setPrivateKey(key);
        QObject::connect(socket, &QSslSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }

private:
    QSslCertificate certificate;
    QSslKey key;
};

using GeneratedCertificate = orvane::test::SelfSignedCertificate;

} // namespace

class ServerProbeTlsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        QDir().mkpath(folder->path() + QStringLiteral("/ip"));
        QDir().mkpath(folder->path() + QStringLiteral("/other"));
        forAddress = new GeneratedCertificate(GeneratedCertificate::generate(folder->path() + QStringLiteral("/ip"), QStringLiteral("probe-test"), QStringLiteral("IP:127.0.0.1")));
        forOtherHost =
            new GeneratedCertificate(GeneratedCertificate::generate(folder->path() + QStringLiteral("/other"), QStringLiteral("probe-test"), QStringLiteral("DNS:other.example")));
    }
    static void TearDownTestSuite()
    {
        delete forAddress;
        delete forOtherHost;
        delete folder;
    }

    void SetUp() override
    {
        if (!QSslSocket::supportsSsl() || forAddress->certificate.isNull() || forOtherHost->certificate.isNull())
            GTEST_SKIP() << "no TLS support or no openssl program to make certificates";
        QObject::connect(&probe, &ServerProbe::probingSuccess, [this] { ++successes; });
        QObject::connect(&probe, &ServerProbe::probingFailure, [this] { ++failures; });
    }

    void runProbe(const GeneratedCertificate& presented, int level, const QString& confirmedFingerprint)
    {
        TlsVersionServer server(presented.certificate, presented.key);
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        DatabaseNode node;
        node.kind = DatabaseNode::ServerKind;
        node.securityLevel = level;
        node.address = QStringLiteral("127.0.0.1");
        node.port = server.serverPort();
        node.certificateFingerprint = confirmedFingerprint;
        const int decided = successes + failures;
        probe.probeServer(node);
        ASSERT_TRUE(orvane::test::waitUntil([&] { return successes + failures > decided; }, ServerProbe::TimeoutMs + 2000));
        // A refusal may be reported more than once, but never together with a success.
        EXPECT_TRUE(orvane::test::staysFalse([&] { return successes > 0 && failures > 0; }, 200));
    }

    static inline QTemporaryDir* folder = nullptr;
    static inline GeneratedCertificate* forAddress = nullptr;
    static inline GeneratedCertificate* forOtherHost = nullptr;
    LogCapture log;
    ServerProbe probe;
    int successes = 0;
    int failures = 0;
};

TEST_F(ServerProbeTlsTest, PlainHttpsRefusesASelfSignedCertificateAtOnce)
{
    runProbe(*forAddress, 1, orvane::remote::CertificatePinning::fingerprint(forAddress->certificate));
    EXPECT_EQ(successes, 0);
    EXPECT_GE(failures, 1);
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("SSL error:  9 ")));
}

TEST_F(ServerProbeTlsTest, SelfSignedLevelAcceptsOnlyTheConfirmedCertificate)
{
    runProbe(*forAddress, 2, orvane::remote::CertificatePinning::fingerprint(forAddress->certificate).toUpper());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(ServerProbeTlsTest, UnconfirmedCertificateIsNotIgnoredAtAnyLevel)
{
    runProbe(*forAddress, 3, QString());
    EXPECT_EQ(successes, 0);
    EXPECT_GE(failures, 1);
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("SSL error (which is not ignorable on 'internal' level):  9 ")));
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Server certificate is not the one confirmed for this server")));
}

TEST_F(ServerProbeTlsTest, HostNameMismatchIsToleratedOnlyOnTheInternalLevel)
{
    const QString confirmed = orvane::remote::CertificatePinning::fingerprint(forOtherHost->certificate);
    runProbe(*forOtherHost, 2, confirmed);
    EXPECT_EQ(successes, 0);
    EXPECT_GE(failures, 1);
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("SSL error (which is not ignorable on 'self signed' level):  22 ")));

    successes = failures = 0;
    runProbe(*forOtherHost, 3, confirmed);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
}
