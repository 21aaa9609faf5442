#pragma once

#include "libs/common/DatabaseNode.h"

#include <QHash>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QTimer>

#include <optional>

class QNetworkAccessManager;

namespace orvane::client {

// Checks that a server answers before the login page is offered: one GET of "/api/version",
// decided by the first of the reply, a refused certificate and a 5000 ms time limit.
class ServerProbe : public QObject
{
    Q_OBJECT
public:
    static constexpr int TimeoutMs = 5000;

    explicit ServerProbe(QObject* parent = nullptr);

    void probeServer(const std::optional<common::DatabaseNode>& node);

    // "http(s)://<address>:<port>/api/version"; the port is -1 for an entry that is no server.
    static QString probeAddress(const common::DatabaseNode& node);

    void handleProbeSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

Q_SIGNALS:
    void probingSuccess();
    void probingFailure();

private:
    struct PendingProbe
    {
        common::DatabaseNode node;
        QPointer<QTimer> timer;
    };

    void handleOutcome(QNetworkReply* reply, const common::DatabaseNode& node, const QPointer<QTimer>& timer);
    void handleError(QNetworkReply* reply, QNetworkReply::NetworkError error);
    void handleTimeout(QNetworkReply* reply, const common::DatabaseNode& node);
    static QString serverText(const common::DatabaseNode& node);

    // One manager serves every probe; each reply is deleted once it has ended.
    QNetworkAccessManager* manager = nullptr;
    QHash<QNetworkReply*, PendingProbe> pending;
};

} // namespace orvane::client
