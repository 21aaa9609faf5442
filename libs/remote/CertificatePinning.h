#pragma once

#include "libs/common/ServerConfiguration.h"

#include <QList>
#include <QSslError>
#include <QString>

class QSslCertificate;

namespace orvane::remote {

// Which certificate errors a connection to the configured server may pass: at security levels 2
// and 3 a certificate the system does not trust is accepted only when it is the one the operator
// confirmed for the server entry. Everything else fails as the system's own check decides.
class CertificatePinning
{
public:
    // Lower-case hex SHA-256 of a certificate, as server entries keep it.
    static QString fingerprint(const QSslCertificate& certificate);
    // The certificate errors a security level tolerates for a confirmed certificate.
    static QList<QSslError::SslError> ignorableErrors(int securityLevel);
    // Whether the errors may be ignored for this connection: every one is tolerated by the level
    // and the peer's fingerprint equals the configured one (never when none is configured).
    // A refusal is logged as a warning.
    static bool accepts(const common::ServerConfiguration& server, const QSslCertificate& peer,
                        const QList<QSslError>& errors);
};

} // namespace orvane::remote
