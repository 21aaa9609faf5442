#include "libs/remote/CertificatePinning.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QSslCertificate>

namespace orvane::remote {

QString CertificatePinning::fingerprint(const QSslCertificate& certificate)
{
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex());
}

QList<QSslError::SslError> CertificatePinning::ignorableErrors(int securityLevel)
{
    QList<QSslError::SslError> errors;
    if (securityLevel == 2 || securityLevel == 3)
        errors << QSslError::SelfSignedCertificate << QSslError::SelfSignedCertificateInChain
               << QSslError::CertificateUntrusted;
    if (securityLevel == 3)
        errors << QSslError::HostNameMismatch << QSslError::UnableToGetLocalIssuerCertificate
               << QSslError::UnableToVerifyFirstCertificate << QSslError::InvalidCaCertificate;
    return errors;
}

bool CertificatePinning::accepts(const common::ServerConfiguration& server, const QSslCertificate& peer,
                                 const QList<QSslError>& errors)
{
    const QString target = server.address;
    const QList<QSslError::SslError> tolerated = ignorableErrors(server.securityLevel);
    if (tolerated.isEmpty()) {
        qWarning().noquote() << QStringLiteral("Server certificate refused (%1):").arg(target)
                             << QStringLiteral("security level %1 accepts no certificate errors").arg(server.securityLevel);
        return false;
    }
    bool accepted = true;
    for (const QSslError& error : errors) {
        if (!tolerated.contains(error.error())) {
            qWarning().noquote() << QStringLiteral("Server certificate refused (%1):").arg(target)
                                 << static_cast<int>(error.error()) << error.errorString();
            accepted = false;
        }
    }
    // Both sides in one form: lower-case hex, so a confirmation kept in upper case still matches.
    const QString expected = server.certificateFingerprint.trimmed().toLower();
    const QString presented = peer.isNull() ? QString() : fingerprint(peer);
    if (expected.isEmpty() || presented.isEmpty() || presented != expected) {
        qWarning().noquote() << QStringLiteral("Server certificate refused (%1):").arg(target)
                             << "it is not the one confirmed for this server; SHA-256:"
                             << (presented.isEmpty() ? QStringLiteral("none") : presented);
        accepted = false;
    }
    return accepted && !errors.isEmpty();
}

} // namespace orvane::remote
