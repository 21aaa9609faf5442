#include "tests/support/FakeServerEngine.h"

#include "tests/support/FakeServer.h"

#include <QDateTime>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

namespace orvane::test {

namespace fake_engine_detail {

struct StatusReason
{
    int status;
    const char* reason;
};

constexpr StatusReason statusReasons[] = {
    {100, "Continue"},          {200, "OK"},
    {201, "Created"},           {202, "Accepted"},
    {204, "No Content"},        {301, "Moved Permanently"},
    {302, "Found"},             {400, "Bad Request"},
    {401, "Unauthorized"},      {403, "Forbidden"},
    {404, "Not Found"},         {405, "Method Not Allowed"},
    {408, "Request Timeout"},   {409, "Conflict"},
    {411, "Length Required"},   {413, "Payload Too Large"},
    {429, "Too Many Requests"}, {431, "Request Header Fields Too Large"},
    {500, "Internal Server Error"}, {501, "Not Implemented"},
    {502, "Bad Gateway"},       {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
};

QByteArray reasonPhrase(int status)
{
    for (const StatusReason& entry : statusReasons) {
        if (entry.status == status)
            return entry.reason;
    }
    return "Status";
}

bool headerHasToken(const QByteArray& value, const QByteArray& token)
{
    for (const QByteArray& part : value.split(',')) {
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

const QByteArray heartbeatFrame = QByteArrayLiteral("{\"heartbeat\":{}}");
const QString signalsPath = QStringLiteral("/signals");

} // namespace fake_engine_detail

FakeServerEngine::FakeServerEngine(FakeServer& owner)
    : m_owner(owner)
    , m_http(new QTcpServer(this))
    , m_ws(new QWebSocketServer(QStringLiteral("fake-server"), QWebSocketServer::NonSecureMode, this))
    , m_heartbeat(new QTimer(this))
{
    connect(m_http, &QTcpServer::newConnection, this, &FakeServerEngine::acceptHttp);
    connect(m_ws, &QWebSocketServer::newConnection, this, &FakeServerEngine::acceptWebSocket);
    connect(m_heartbeat, &QTimer::timeout, this, [this] { broadcast(fake_engine_detail::heartbeatFrame); });
}

FakeServerEngine::~FakeServerEngine()
{
    m_heartbeat->stop();
    dropConnections();
    m_http->close();
    m_ws->close();
}

QString FakeServerEngine::listen(quint16 httpPort, quint16 wsPort)
{
    if (!m_http->listen(QHostAddress::LocalHost, httpPort))
        return QStringLiteral("HTTP port %1: %2").arg(httpPort).arg(m_http->errorString());
    if (!m_ws->listen(QHostAddress::LocalHost, wsPort)) {
        const QString error = QStringLiteral("WebSocket port %1: %2").arg(wsPort).arg(m_ws->errorString());
        m_http->close();
        return error;
    }
    return QString();
}

quint16 FakeServerEngine::httpPort() const
{
    return m_http->serverPort();
}

quint16 FakeServerEngine::wsPort() const
{
    return m_ws->serverPort();
}

void FakeServerEngine::applyHeartbeat(int intervalMs, bool running)
{
    if (running && intervalMs > 0)
        m_heartbeat->start(intervalMs);
    else
        m_heartbeat->stop();
}

// HTTP -----------------------------------------------------------------------

void FakeServerEngine::acceptHttp()
{
    while (QTcpSocket* socket = m_http->nextPendingConnection()) {
        m_httpConnections.insert(socket, HttpConnection());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            auto it = m_httpConnections.find(socket);
            if (it == m_httpConnections.end())
                return;
            it->buffer += socket->readAll();
            processHttp(socket);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { forgetHttp(socket); });
    }
}

void FakeServerEngine::forgetHttp(QTcpSocket* socket)
{
    if (m_httpConnections.remove(socket) > 0) {
        socket->disconnect(this);
        socket->deleteLater();
    }
}

void FakeServerEngine::processHttp(QTcpSocket* socket)
{
    using fake_engine_detail::headerHasToken;
    for (;;) {
        // Looked up again each round: answering may close and forget the socket.
        auto it = m_httpConnections.find(socket);
        if (it == m_httpConnections.end() || it->busy)
            return;
        HttpConnection& connection = *it;

        const int headerEnd = connection.buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            if (connection.buffer.size() > maxHeaderBytes)
                rejectHttp(socket, 431, QStringLiteral("Request header too large"));
            return;
        }
        if (headerEnd > maxHeaderBytes) {
            rejectHttp(socket, 431, QStringLiteral("Request header too large"));
            return;
        }

        const QList<QByteArray> lines = connection.buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/1.")) {
            rejectHttp(socket, 400, QStringLiteral("Malformed request line"));
            return;
        }

        FakeServer::Request request;
        request.method = requestLine.at(0);
        request.target = QString::fromUtf8(requestLine.at(1));
        request.path = request.target.section(QLatin1Char('?'), 0, 0);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            if (colon <= 0) {
                rejectHttp(socket, 400, QStringLiteral("Malformed header line"));
                return;
            }
            request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }

        if (request.hasHeader("Transfer-Encoding")) {
            rejectHttp(socket, 501, QStringLiteral("Only Content-Length bodies are understood"));
            return;
        }
        qint64 length = 0;
        if (request.hasHeader("Content-Length")) {
            bool ok = false;
            length = request.header("Content-Length").toLongLong(&ok);
            if (!ok || length < 0) {
                rejectHttp(socket, 400, QStringLiteral("Bad Content-Length"));
                return;
            }
            if (length > maxBodyBytes) {
                rejectHttp(socket, 413, QStringLiteral("Body too large"));
                return;
            }
        }
        const qint64 bodyStart = headerEnd + 4;
        if (connection.buffer.size() < bodyStart + length) {
            if (!connection.continueSent && headerHasToken(request.header("Expect"), "100-continue")) {
                connection.continueSent = true;
                socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            }
            return;
        }
        request.body = connection.buffer.mid(static_cast<int>(bodyStart), static_cast<int>(length));
        connection.buffer.remove(0, static_cast<int>(bodyStart + length));
        connection.continueSent = false;
        request.time = QDateTime::currentDateTimeUtc();

        const QByteArray connectionHeader = request.header("Connection");
        const bool keepAlive = requestLine.at(2) == "HTTP/1.1" ? !headerHasToken(connectionHeader, "close")
                                                               : headerHasToken(connectionHeader, "keep-alive");

        const FakeServerScenario::Answer answer = m_owner.recordRequest(request);
        if (answer.delayMs <= 0) {
            sendAnswer(socket, answer, keepAlive);
            continue;
        }
        connection.busy = true;
        // The socket is the timer's context: a dropped connection cancels the answer.
        QTimer::singleShot(answer.delayMs, socket, [this, socket, answer, keepAlive] {
            auto pending = m_httpConnections.find(socket);
            if (pending == m_httpConnections.end())
                return;
            pending->busy = false;
            sendAnswer(socket, answer, keepAlive);
            processHttp(socket);
        });
        return;
    }
}

void FakeServerEngine::sendAnswer(QTcpSocket* socket, const FakeServerScenario::Answer& answer, bool keepAlive)
{
    if (answer.drop) {
        forgetHttp(socket);
        socket->abort();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + fake_engine_detail::reasonPhrase(answer.status)
        + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(answer.body.size())
        + "\r\nConnection: " + (keepAlive ? "keep-alive" : "close") + "\r\n\r\n";
    socket->write(head + answer.body);
    if (!keepAlive) {
        forgetHttp(socket);
        socket->disconnectFromHost();
    }
}

void FakeServerEngine::rejectHttp(QTcpSocket* socket, int status, const QString& text)
{
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("error"), text}}).toJson(QJsonDocument::Compact);
    sendAnswer(socket, FakeServerScenario::Answer::raw(body, status), false);
}

// Push channel ---------------------------------------------------------------

void FakeServerEngine::acceptWebSocket()
{
    while (QWebSocket* client = m_ws->nextPendingConnection()) {
        client->setParent(this);
        if (client->requestUrl().path() != fake_engine_detail::signalsPath) {
            connect(client, &QWebSocket::disconnected, client, &QObject::deleteLater);
            client->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Unknown path"));
            continue;
        }
        m_clients.append(client);
        connect(client, &QWebSocket::textMessageReceived, this,
                [this](const QString& message) { m_owner.recordClientFrame(message.toUtf8()); });
        connect(client, &QWebSocket::binaryMessageReceived, this,
                [this](const QByteArray& message) { m_owner.recordClientFrame(message); });
        connect(client, &QWebSocket::disconnected, this, [this, client] { forgetClient(client); });
    }
    publishClientCount();
}

void FakeServerEngine::forgetClient(QWebSocket* client)
{
    if (m_clients.removeAll(client) > 0) {
        client->disconnect(this);
        client->deleteLater();
        publishClientCount();
    }
}

void FakeServerEngine::publishClientCount()
{
    m_owner.recordClientCount(m_clients.size());
}

int FakeServerEngine::broadcast(const QByteArray& frame)
{
    const QString text = QString::fromUtf8(frame);
    int reached = 0;
    for (QWebSocket* client : qAsConst(m_clients)) {
        if (client->state() != QAbstractSocket::ConnectedState)
            continue;
        client->sendTextMessage(text);
        client->flush();
        ++reached;
    }
    return reached;
}

int FakeServerEngine::closePushChannels(int closeCode)
{
    const QList<QWebSocket*> clients = m_clients;
    for (QWebSocket* client : clients)
        client->close(static_cast<QWebSocketProtocol::CloseCode>(closeCode), QStringLiteral("closed by the server"));
    return clients.size();
}

void FakeServerEngine::dropConnections()
{
    const QList<QWebSocket*> clients = m_clients;
    m_clients.clear();
    for (QWebSocket* client : clients) {
        client->disconnect(this);
        client->abort();
        client->deleteLater();
    }
    const QList<QTcpSocket*> sockets = m_httpConnections.keys();
    m_httpConnections.clear();
    for (QTcpSocket* socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    publishClientCount();
}

} // namespace orvane::test
