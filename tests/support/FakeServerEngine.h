#pragma once

#include "tests/support/FakeServerScenario.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;
class QTimer;
class QWebSocket;
class QWebSocketServer;

namespace orvane::test {

class FakeServer;

// The sockets of a FakeServer. Lives in, and is only touched from, the
// server's own thread; scenario and records stay with the FakeServer.
class FakeServerEngine : public QObject
{
public:
    explicit FakeServerEngine(FakeServer& owner);
    ~FakeServerEngine() override;

    // Empty on success, else what failed.
    QString listen(quint16 httpPort, quint16 wsPort);
    quint16 httpPort() const;
    quint16 wsPort() const;

    int broadcast(const QByteArray& frame);
    void dropConnections();
    // Closes every push connection with a close frame of the code (the server hangs up on purpose).
    int closePushChannels(int closeCode);
    void applyHeartbeat(int intervalMs, bool running);

    static constexpr int maxHeaderBytes = 64 * 1024;
    static constexpr qint64 maxBodyBytes = 64 * 1024 * 1024;

private:
    struct HttpConnection
    {
        QByteArray buffer;
        bool busy = false; // an answer is pending (delayed); later requests wait
        bool continueSent = false;
    };

    void acceptHttp();
    void processHttp(QTcpSocket* socket);
    void sendAnswer(QTcpSocket* socket, const FakeServerScenario::Answer& answer, bool keepAlive);
    void rejectHttp(QTcpSocket* socket, int status, const QString& text);
    void forgetHttp(QTcpSocket* socket);

    void acceptWebSocket();
    void forgetClient(QWebSocket* client);
    void publishClientCount();

    FakeServer& m_owner;
    QTcpServer* m_http = nullptr;
    QWebSocketServer* m_ws = nullptr;
    QTimer* m_heartbeat = nullptr;
    QHash<QTcpSocket*, HttpConnection> m_httpConnections;
    QList<QWebSocket*> m_clients;
};

} // namespace orvane::test
