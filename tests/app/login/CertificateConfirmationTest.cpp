// Servers at the self-signed and internal levels: the operator confirms the certificate's
// fingerprint before the entry becomes current, and again only when the certificate changes.

#include "app/ServerProbe.h"
#include "tests/support/SelfSignedCertificate.h"
#include "libs/remote/CertificatePinning.h"
#include "tests/app/login/LoginDialogFixture.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

using orvane::client::AbstractLoginDialog;
using orvane::common::DatabaseHelper;

namespace h6logincert {

// Completes TLS handshakes with the given certificate and says nothing else.
class LoginHandshakeServer : public QTcpServer
{
public:
    LoginHandshakeServer(QSslCertificate certificate, QSslKey key)
        : certificate(std::move(certificate))
        , key(std::move(key))
    {
        listen(QHostAddress::LocalHost, 0);
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(certificate);
        socket->setPrivateKey(key);
        QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }

private:
    QSslCertificate certificate;
    QSslKey key;
};


} // namespace h6logincert

using namespace h6logincert;

class CertificateConfirmationTest : public orvane::test::LoginDialogFixture
{
};

TEST_F(CertificateConfirmationTest, UntrustedCertificateIsStoredOnlyAfterConfirmation)
{
    const auto [certificate, key] = orvane::test::SelfSignedCertificate::generate(folder->path(), QStringLiteral("login-test"));
    ASSERT_FALSE(certificate.isNull());
    LoginHandshakeServer tls(certificate, key);
    const QString fingerprint = orvane::remote::CertificatePinning::fingerprint(certificate);
    auto& login = makeDialog();
    int selected = 0;
    QObject::connect(&login, &AbstractLoginDialog::serverSelected, &login, [&selected]() { ++selected; });
    const auto entry = serverEntry(QStringLiteral("Tls"), QStringLiteral("127.0.0.1"), tls.serverPort(), 1, 2);

    answer = QMessageBox::No;
    login.connectChosenEntry(entry);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().contains(fingerprint)) << questions.first().toStdString();
    EXPECT_EQ(selected, 0);
    EXPECT_TRUE(DatabaseHelper::getRecentDatabaseConnections().isEmpty());

    answer = QMessageBox::Yes;
    login.connectChosenEntry(entry);
    EXPECT_EQ(selected, 1);
    const auto stored = DatabaseHelper::getRecentDatabaseConnections();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().certificateFingerprint, fingerprint);

    // The confirmed certificate is not asked about again; a changed one is.
    login.connectChosenEntry(stored.first());
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(selected, 2);
    auto changed = stored.first();
    changed.certificateFingerprint = QStringLiteral("00");
    answer = QMessageBox::No;
    login.connectChosenEntry(changed);
    EXPECT_EQ(questions.size(), 3);
    EXPECT_TRUE(questions.last().contains(QStringLiteral("has changed")));
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(DatabaseHelper::getRecentDatabaseConnections().first().certificateFingerprint, fingerprint);
}

TEST_F(CertificateConfirmationTest, PlainAndVerifiedLevelsAskNothing)
{
    auto& login = makeDialog();
    for (int level : {0, 1}) {
        login.connectChosenEntry(serverEntry(QStringLiteral("Plain"), QStringLiteral("127.0.0.1"), 1, 2, level));
        EXPECT_TRUE(questions.isEmpty()) << level;
        EXPECT_EQ(DatabaseHelper::getRecentDatabaseConnections().first().securityLevel, level);
    }
}
