#include "tests/support/SelfSignedCertificate.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

namespace orvane::test {

SelfSignedCertificate SelfSignedCertificate::generate(const QString& folder, const QString& commonName,
                                                      const QString& subjectAltName)
{
    const QString keyFile = folder + QStringLiteral("/key.pem");
    const QString certFile = folder + QStringLiteral("/cert.pem");
    QStringList arguments{QStringLiteral("req"),    QStringLiteral("-x509"), QStringLiteral("-newkey"),
                          QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                          keyFile,                  QStringLiteral("-out"),  certFile,
                          QStringLiteral("-days"),  QStringLiteral("1"),     QStringLiteral("-subj"),
                          QStringLiteral("/CN=") + commonName};
    if (!subjectAltName.isEmpty())
        arguments << QStringLiteral("-addext") << QStringLiteral("subjectAltName=") + subjectAltName;
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    openssl.waitForFinished(60000);

    SelfSignedCertificate generated;
    QFile cert(certFile);
    QFile key(keyFile);
    if (cert.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly)) {
        generated.certificate = QSslCertificate(cert.readAll());
        generated.key = QSslKey(key.readAll(), QSsl::Rsa);
    }
    return generated;
}

} // namespace orvane::test
