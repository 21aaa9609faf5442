#include "libs/remote/SignalConnection.h"

#include "libs/remote/CertificatePinning.h"
#include "libs/remote/RemoteServiceBase.h"
#include "libs/remote/SignalClient.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>

namespace orvane::remote {

SignalConnection::SignalConnection(std::shared_ptr<ClientLink> link, const QUrl& url,
                                   const common::ServerConfiguration& server, std::shared_ptr<QString> token,
                                   int heartbeatTimeoutMs)
    : link(std::move(link))
    , url(url)
    , server(server)
    , token(std::move(token))
    , heartbeatTimeoutMs(heartbeatTimeoutMs)
{
    watchdog = new QTimer(this);
    watchdog->setSingleShot(true);
    QObject::connect(watchdog, &QTimer::timeout, this, [this] { onSilence(); });
}

SignalConnection::~SignalConnection()
{
    closing = true;
    dropSocket();
}

template<typename Work>
void SignalConnection::withClient(Work work)
{
    if (closing)
        return;
    std::shared_ptr<SignalClient> client;
    {
        std::lock_guard<std::mutex> lock(link->mutex);
        if (link->client)
            client = link->client->weak_from_this().lock();
    }
    // Held strongly, the client stays while the frame is dispatched; when the dispatch lets go of
    // its last owner (a proxy released meanwhile), it goes here, after the link is free again, not
    // in the middle of the dispatch. A client whose owners are already gone gets nothing.
    if (client)
        work(client.get());
}

QByteArray SignalConnection::authenticateFrame(const std::shared_ptr<QString>& token)
{
    QString tokenText;
    {
        std::lock_guard<std::mutex> lock(RemoteServiceBase::loginStateMutex());
        tokenText = token ? *token : QString();
    }
    const QJsonObject content{{QStringLiteral("token"), tokenText},
                              {QStringLiteral("companyId"), RemoteServiceBase::getCurrentCompanyId()}};
    return QJsonDocument(QJsonObject{{QStringLiteral("authenticate"), content}}).toJson(QJsonDocument::Compact);
}

void SignalConnection::setHeartbeatTimeout(int milliseconds)
{
    heartbeatTimeoutMs = milliseconds;
    if (watchdog->isActive())
        watchdog->start(heartbeatTimeoutMs);
}

void SignalConnection::open()
{
    dropSocket();
    if (closing)
        return;
    closedByServer = false;
    socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    QObject::connect(socket, &QWebSocket::connected, this, [this] { onConnected(); });
    QObject::connect(socket, &QWebSocket::disconnected, this, [this] { onDisconnected(); });
    // This side never closes with a handshake (it aborts): a closing handshake is the server's.
    QObject::connect(socket, &QWebSocket::aboutToClose, this, [this] { closedByServer = true; });
    QObject::connect(socket, &QWebSocket::textMessageReceived, this, [this](const QString& frame) { onFrame(frame); });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray& frame) {
        watchdog->start(heartbeatTimeoutMs);
        qWarning() << "Dropped a binary push frame of" << frame.size() << "bytes.";
    });
    QObject::connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
                     [this](QAbstractSocket::SocketError) {
                         if (socket && socket->state() == QAbstractSocket::UnconnectedState)
                             onDisconnected();
                     });
    QObject::connect(socket, &QWebSocket::sslErrors, this, [this](const QList<QSslError>& errors) { onSslErrors(errors); });
    qDebug() << "Opening the push channel:" << url.toDisplayString(QUrl::RemoveUserInfo);
    socket->open(url);
}

void SignalConnection::reopen()
{
    lostReported = false;
    open();
}

void SignalConnection::sendAuthenticate()
{
    if (!socket || !opened)
        return; // sent once the channel is open, when wanted
    socket->sendTextMessage(QString::fromUtf8(authenticateFrame(token)));
    qDebug() << "Push channel authentication sent.";
}

void SignalConnection::onConnected()
{
    opened = true;
    lostReported = false;
    watchdog->start(heartbeatTimeoutMs);
    qDebug() << "Push channel open.";
    if (authenticationWanted)
        sendAuthenticate();
    withClient([](SignalClient* target) { Q_EMIT target->connected(); });
}

void SignalConnection::onDisconnected()
{
    const bool wasOpen = opened.exchange(false);
    watchdog->stop();
    if (closing)
        return;
    if (closedByServer && socket && socket->closeCode() != QWebSocketProtocol::CloseCodeGoingAway) {
        qWarning() << "The server closed the push channel:" << socket->closeCode() << socket->closeReason();
        reportDisconnected();
        return;
    }
    qWarning() << (wasOpen ? "The push channel was closed." : "The push channel could not be opened.")
               << (socket ? socket->errorString() : QString());
    reportLost();
}

void SignalConnection::onFrame(const QString& frame)
{
    watchdog->start(heartbeatTimeoutMs);
    withClient([&frame](SignalClient* target) { target->dispatchFrame(frame); });
}

void SignalConnection::onSslErrors(const QList<QSslError>& errors)
{
    // Not ignoring lets the handshake fail, which reports the channel as not opened.
    if (socket && CertificatePinning::accepts(server, socket->sslConfiguration().peerCertificate(), errors))
        socket->ignoreSslErrors();
}

void SignalConnection::onSilence()
{
    if (closing)
        return;
    qWarning() << "No frame from the server for" << heartbeatTimeoutMs << "ms: the server is lost.";
    reportLost();
    dropSocket();
}

void SignalConnection::reportLost()
{
    if (lostReported || closing)
        return;
    lostReported = true;
    withClient([](SignalClient* target) { Q_EMIT target->serverLost(); });
}

void SignalConnection::reportDisconnected()
{
    if (lostReported || closing)
        return;
    lostReported = true;
    withClient([](SignalClient* target) { Q_EMIT target->serverDisconnected(); });
}

void SignalConnection::dropSocket()
{
    opened = false;
    watchdog->stop();
    if (!socket)
        return;
    QWebSocket* old = socket;
    socket = nullptr;
    QObject::disconnect(old, nullptr, this, nullptr);
    old->abort();
    old->deleteLater();
}

} // namespace orvane::remote
