#include "app/ServerProbe.h"

#include "libs/remote/CertificatePinning.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QUrl>

namespace orvane::client {

ServerProbe::ServerProbe(QObject* parent)
    : QObject(parent)
    , manager(new QNetworkAccessManager(this))
{
    connect(manager, &QNetworkAccessManager::sslErrors, this, &ServerProbe::handleProbeSslErrors);
}

QString ServerProbe::probeAddress(const common::DatabaseNode& node)
{
    const int port = node.kind == common::DatabaseNode::ServerKind ? node.port : -1;
    return QStringLiteral("%1://%2:%3/api/version")
        .arg(node.securityLevel != 0 ? QStringLiteral("https") : QStringLiteral("http"), node.address)
        .arg(port);
}

QString ServerProbe::serverText(const common::DatabaseNode& node)
{
    return QStringLiteral("%1:%2").arg(node.address).arg(node.kind == common::DatabaseNode::ServerKind ? node.port : -1);
}

void ServerProbe::probeServer(const std::optional<common::DatabaseNode>& node)
{
    if (!node) {
        qCritical("Unable to connect to server: No server data provided");
        return;
    }
    const QUrl url(probeAddress(*node));
    qInfo() << "Probing server:" << url;

    QNetworkReply* reply = manager->get(QNetworkRequest(url));
    QPointer<QTimer> timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->start(TimeoutMs);
    pending.insert(reply, PendingProbe{*node, timer});

    const common::DatabaseNode entry = *node;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, entry, timer] { handleOutcome(reply, entry, timer); });
    connect(reply, &QNetworkReply::finished, this, [this, reply, entry, timer] {
        handleOutcome(reply, entry, timer);
        // A probe decided by its certificate or its time limit still ends here.
        pending.remove(reply);
        reply->deleteLater();
    });
    connect(reply, &QNetworkReply::errorOccurred, this,
            [this, reply](QNetworkReply::NetworkError error) { handleError(reply, error); });
    connect(timer, &QTimer::timeout, this, [this, reply, entry] { handleTimeout(reply, entry); });
    connect(reply, &QObject::destroyed, this, [this, reply] { pending.remove(reply); });
}

void ServerProbe::handleOutcome(QNetworkReply* reply, const common::DatabaseNode& node, const QPointer<QTimer>& timer)
{
    if (!timer || !timer->isActive())
        return;
    timer->stop();
    if (reply->error() == QNetworkReply::NoError) {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const int code = status.toInt();
        if (code >= 200 && code <= 299) {
            emit probingSuccess();
        } else {
            qWarning().noquote() << QStringLiteral("Unable to connect to server (%1): Unknown error").arg(serverText(node))
                                 << status.toString();
            emit probingFailure();
        }
    } else {
        qWarning().noquote() << QStringLiteral("Unable to connect to server (%1):").arg(serverText(node))
                             << reply->error() << reply->errorString();
        emit probingFailure();
    }
    reply->deleteLater();
}

void ServerProbe::handleError(QNetworkReply* reply, QNetworkReply::NetworkError error)
{
    qWarning().noquote() << "Probing error:" << error << reply->error() << reply->errorString();
    emit probingFailure();
}

void ServerProbe::handleTimeout(QNetworkReply* reply, const common::DatabaseNode& node)
{
    reply->deleteLater();
    qWarning().noquote() << QStringLiteral("Unable to connect to server (%1): Connection timed out").arg(serverText(node));
    emit probingFailure();
}

void ServerProbe::handleProbeSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    const auto found = pending.constFind(reply);
    if (found == pending.constEnd())
        return;
    const PendingProbe probe = found.value();
    const int level = probe.node.securityLevel;
    if (level == 0)
        return;
    if (level == 2 || level == 3) {
        const QList<QSslError::SslError> tolerated = remote::CertificatePinning::ignorableErrors(level);
        const QString levelName = level == 2 ? QStringLiteral("self signed") : QStringLiteral("internal");
        // Tolerated errors pass only for the certificate the operator confirmed for this entry.
        const QString presented = remote::CertificatePinning::fingerprint(reply->sslConfiguration().peerCertificate());
        const bool confirmed =
            !probe.node.certificateFingerprint.isEmpty()
            && presented.compare(probe.node.certificateFingerprint, Qt::CaseInsensitive) == 0;
        if (!confirmed)
            qWarning().noquote() << "Server certificate is not the one confirmed for this server; SHA-256:" << presented;
        QList<QSslError> toIgnore;
        for (const QSslError& error : errors) {
            if (confirmed && tolerated.contains(error.error())) {
                toIgnore.append(error);
            } else {
                qWarning().noquote()
                    << QStringLiteral("SSL error (which is not ignorable on '%1' level): ").arg(levelName)
                    << static_cast<int>(error.error()) << error.errorString();
            }
        }
        if (!toIgnore.isEmpty())
            reply->ignoreSslErrors(toIgnore);
        return;
    }
    for (const QSslError& error : errors) {
        qWarning().noquote() << "SSL error: " << static_cast<int>(error.error()) << error.errorString();
        if (probe.timer)
            probe.timer->stop();
        emit probingFailure();
    }
}

} // namespace orvane::client

#include "moc_ServerProbe.cpp"
