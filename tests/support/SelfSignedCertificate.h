#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace orvane::test {

// A throw-away certificate and its key for local TLS servers in tests.
struct SelfSignedCertificate
{
    QSslCertificate certificate;
    QSslKey key;

    // Made with the openssl program in `folder`; both members are null when it is missing.
    // `subjectAltName` is the extension's value ("IP:127.0.0.1"), empty for none.
    static SelfSignedCertificate generate(const QString& folder, const QString& commonName,
                                          const QString& subjectAltName = QString());
};

} // namespace orvane::test
