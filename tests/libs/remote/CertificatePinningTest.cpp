// The transport and the push channel against a local TLS server with a self-signed certificate:
// the certificate passes only at the pinning levels and only when it is the confirmed one.
#include "tests/libs/remote/RemoteTestFixture.h"
#include "tests/support/SelfSignedCertificate.h"
#include "tests/support/LogCapture.h"

#include "libs/common/RemoteException.h"
#include "libs/remote/CertificatePinning.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>

#include <future>

using orvane::common::ServerConfiguration;
using orvane::remote::CertificatePinning;
using orvane::remote::RemoteServiceBase;
using orvane::test::LogCapture;

namespace certificate_pinning_test {

// Answers every request with a 200 envelope over TLS, presenting the given certificate.
class TlsEnvelopeServer : public QTcpServer
{
public:
    explicit TlsEnvelopeServer(QSslConfiguration tls, bool keepAlive = false)
        : tls(std::move(tls))
        , keepAlive(keepAlive)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setSslConfiguration(tls);
        QObject::connect(socket, &QSslSocket::readyRead, socket, [socket, keep = keepAlive] {
            if (!socket->readAll().contains("\r\n\r\n"))
                return;
            const QByteArray body = R"({"code":0,"data":"pinned"})";
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: "
                          + QByteArray(keep ? "keep-alive" : "close") + "\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            if (!keep)
                socket->disconnectFromHost();
        });
        QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }

private:
    QSslConfiguration tls;
    bool keepAlive;
};

using GeneratedCertificate = orvane::test::SelfSignedCertificate;

class CertificatePinningTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        generated = new GeneratedCertificate(GeneratedCertificate::generate(folder->path(), QStringLiteral("pinning-test"), QStringLiteral("IP:127.0.0.1")));
    }
    static void TearDownTestSuite()
    {
        delete generated;
        delete folder;
    }

    void SetUp() override
    {
        if (!QSslSocket::supportsSsl() || generated->certificate.isNull())
            GTEST_SKIP() << "no TLS support or no openssl program to make certificates";
        tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(generated->certificate);
        tls.setPrivateKey(generated->key);
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        RemoteServiceBase::setCurrentToken(QString());
        RemoteServiceBase::setCurrentCompanyId(-1);
        RemoteServiceBase::initRemoteProxy();
        taskService = std::make_shared<sqnd::common::AsyncTaskService>();
        serverControl = std::make_shared<orvane::common::ServerControlService>();
        signalClient = std::make_shared<orvane::remote::SignalClient>();
        proxy = std::make_shared<remote_test::TestProxy>(taskService, serverControl, signalClient,
                                                         QStringLiteral("TestService"));
    }

    void TearDown() override
    {
        if (!signalClient)
            return;
        signalClient->deinitialize();
        proxy.reset();
        taskService->shutdown(2000);
        RemoteServiceBase::setConfig(ServerConfiguration());
    }

    static ServerConfiguration serverAt(int level, int port, const QString& fingerprint)
    {
        ServerConfiguration configuration;
        configuration.securityLevel = level;
        configuration.address = QStringLiteral("127.0.0.1");
        configuration.port = port;
        configuration.signalingPort = port;
        configuration.certificateFingerprint = fingerprint;
        return configuration;
    }

    static QString confirmed() { return CertificatePinning::fingerprint(generated->certificate); }

    // One call off the GUI thread (the test server lives here); the reply body or the failure's kind.
    QString callAndWait(const QUrl& url)
    {
        auto call = std::async(std::launch::async, [this, url]() -> QString {
            try {
                return QString::fromUtf8(proxy->sendHttpRequest(url, QByteArrayLiteral("{}"), std::nullopt, true));
            } catch (const orvane::common::RemoteException& failure) {
                return QStringLiteral("failed: ") + failure.getKind();
            }
        });
        remote_test::waitUntil([&call] { return call.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                               15000);
        return call.get();
    }

    static inline QTemporaryDir* folder = nullptr;
    static inline GeneratedCertificate* generated = nullptr;
    QSslConfiguration tls;
    LogCapture log;
    std::shared_ptr<sqnd::common::AsyncTaskService> taskService;
    std::shared_ptr<orvane::common::ServerControlService> serverControl;
    std::shared_ptr<orvane::remote::SignalClient> signalClient;
    std::shared_ptr<remote_test::TestProxy> proxy;
};

TEST_F(CertificatePinningTest, ACallPassesOnlyWithTheConfirmedCertificateAtAPinningLevel)
{
    struct Case
    {
        const char* name;
        int level;
        QString fingerprint;
        bool passes;
    };
    const QString wrong = QString(64, QLatin1Char('0'));
    const QList<Case> cases{
        {"self-signed level, confirmed", 2, confirmed(), true},
        {"self-signed level, confirmed in upper case", 2, confirmed().toUpper(), true},
        {"internal level, confirmed", 3, confirmed(), true},
        {"self-signed level, another certificate confirmed", 2, wrong, false},
        {"self-signed level, nothing confirmed", 2, QString(), false},
        {"internal level, nothing confirmed", 3, QString(), false},
        {"plain TLS level never pins", 1, confirmed(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TlsEnvelopeServer server(tls);
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        RemoteServiceBase::setConfig(serverAt(c.level, server.serverPort(), c.fingerprint));
        log.clear();
        const QString outcome = callAndWait(QUrl(proxy->makeUrl(QStringLiteral("TestService"), QStringLiteral("ping"))));
        if (c.passes) {
            EXPECT_EQ(outcome, QStringLiteral(R"({"code":0,"data":"pinned"})"));
            EXPECT_FALSE(log.contains(QtWarningMsg, QStringLiteral("Server certificate refused")));
        } else {
            EXPECT_EQ(outcome, QStringLiteral("failed: NetworkError"));
            EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Server certificate refused")));
        }
    }
}

TEST_F(CertificatePinningTest, TheConfirmedCertificateCountsOnlyForTheConfiguredServer)
{
    TlsEnvelopeServer server(tls);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // The internal level would forgive the host name, but "localhost" is not the configured server.
    RemoteServiceBase::setConfig(serverAt(3, server.serverPort(), confirmed()));
    QUrl elsewhere;
    elsewhere.setScheme(QStringLiteral("https"));
    elsewhere.setHost(QStringLiteral("localhost"));
    elsewhere.setPort(server.serverPort());
    elsewhere.setPath(QStringLiteral("/api/TestService/ping"));
    EXPECT_EQ(callAndWait(elsewhere), QStringLiteral("failed: NetworkError"));
}

TEST_F(CertificatePinningTest, AConnectionAcceptedUnderAnEarlierConfirmationIsNotReused)
{
    TlsEnvelopeServer server(tls, true);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QUrl url = [&] {
        RemoteServiceBase::setConfig(serverAt(2, server.serverPort(), confirmed()));
        return QUrl(proxy->makeUrl(QStringLiteral("TestService"), QStringLiteral("ping")));
    }();
    ASSERT_EQ(callAndWait(url), QStringLiteral(R"({"code":0,"data":"pinned"})"));
    // The entry now confirms another certificate: the open connection must not carry on.
    RemoteServiceBase::setConfig(serverAt(2, server.serverPort(), QString(64, QLatin1Char('a'))));
    EXPECT_EQ(callAndWait(url), QStringLiteral("failed: NetworkError"));
}

TEST_F(CertificatePinningTest, ThePushChannelOpensOnlyWithTheConfirmedCertificate)
{
    struct Case
    {
        const char* name;
        int level;
        QString fingerprint;
        bool opens;
    };
    const QList<Case> cases{
        {"confirmed", 2, confirmed(), true},
        {"another certificate confirmed", 2, QString(64, QLatin1Char('f')), false},
        {"nothing confirmed", 2, QString(), false},
        {"plain TLS level", 1, confirmed(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWebSocketServer server(QStringLiteral("pinning-test"), QWebSocketServer::SecureMode);
        server.setSslConfiguration(tls);
        int accepted = 0;
        QObject::connect(&server, &QWebSocketServer::newConnection, [&server, &accepted] {
            while (QWebSocket* socket = server.nextPendingConnection()) {
                ++accepted;
                QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        RemoteServiceBase::setConfig(serverAt(c.level, server.serverPort(), c.fingerprint));
        log.clear();
        signalClient->initialize(RemoteServiceBase::config, RemoteServiceBase::currentToken,
                                 RemoteServiceBase::getWorkerThread());
        if (c.opens) {
            EXPECT_TRUE(remote_test::waitUntil([this] { return signalClient->isConnected(); }));
            EXPECT_EQ(accepted, 1);
        } else {
            EXPECT_TRUE(log.waitFor(QStringLiteral("The push channel could not be opened.")));
            EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Server certificate refused")));
            EXPECT_FALSE(signalClient->isConnected());
            EXPECT_EQ(accepted, 0);
        }
        signalClient->deinitialize();
    }
}

} // namespace certificate_pinning_test
