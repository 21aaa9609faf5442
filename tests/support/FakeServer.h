#pragma once

#include "tests/support/FakeServerScenario.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QThread>
#include <QUrl>
#include <QWaitCondition>

#include <functional>
#include <optional>

namespace orvane::test {

class FakeServerEngine;

// The server every remote test talks to: HTTP/1.1 on one port of 127.0.0.1,
// the WebSocket push channel ("/signals") on another (wire: docs/wire.md).
// It runs in its own thread, so a test may block its own thread on a call in
// flight. Every public method is thread-safe. The waitFor... methods process
// the calling thread's events while they wait. Signals are delivered in the
// thread that created the server.
class FakeServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QString path;   // without the query
        QString target; // as sent: path and query
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QDateTime time; // UTC, when the whole request had arrived

        // "Service/method" for /api/Service/method, else empty.
        QString serviceMethod() const;
        // Case-insensitive; empty when absent.
        QByteArray header(const QByteArray& name) const;
        bool hasHeader(const QByteArray& name) const;
        // The body as a JSON object (empty when it is none).
        QJsonObject json() const;
    };

    static constexpr int defaultHeartbeatMs = 5000;
    static constexpr int defaultWaitMs = 5000;

    explicit FakeServer(QObject* parent = nullptr);
    ~FakeServer() override;

    // Binds 127.0.0.1 (0 = an ephemeral port). Throws std::runtime_error when
    // a port cannot be bound. stop() and start() again with the old ports
    // lets a test take the server away and bring it back.
    void start(quint16 httpPort = 0, quint16 wsPort = 0);
    void stop();
    bool isRunning() const;
    quint16 httpPort() const;
    quint16 wsPort() const;
    // "http://127.0.0.1:<port>" and "ws://127.0.0.1:<port>/signals".
    QUrl httpUrl() const;
    QUrl wsUrl() const;

    // Scenario: replacing it restarts every method's queue.
    void setScenario(const FakeServerScenario& scenario);
    FakeServerScenario scenario() const;
    void addAnswer(const QString& serviceMethod, const FakeServerScenario::Answer& answer);
    void setVersion(const QString& versionText);
    // How often "Service/method" was answered so far (responders and conditional answers included).
    int callCount(const QString& serviceMethod) const;
    // A responder computes the answer to each POST of "Service/method" from the request, in place
    // of the scenario's queue; it runs in the server thread. An exception it throws is answered 500
    // with {"error": <what>}. An empty responder gives the method back to the scenario.
    using Responder = std::function<FakeServerScenario::Answer(const Request&)>;
    void setResponder(const QString& serviceMethod, const Responder& responder);

    // HTTP requests, in arrival order. A key is "Service/method" or a full path ("/api/version").
    QList<Request> requests() const;
    QList<Request> requestsFor(const QString& key) const;
    // The first recorded request for the key, waiting for it when there is none yet.
    std::optional<Request> waitForRequest(const QString& key, int timeoutMs = defaultWaitMs);
    bool waitForRequestCount(const QString& key, int count, int timeoutMs = defaultWaitMs);
    void clearRequests();
    // Also writes every HTTP request and client frame as one JSON line to the file (appending).
    void setRequestLog(const QString& path);

    // Push channel: frames the clients sent.
    QList<QByteArray> clientFrames() const;
    // The "authenticate" objects of the clients' frames ({"token":..., "companyId":N}).
    QList<QJsonObject> authenticateFrames() const;
    std::optional<QJsonObject> waitForAuthenticate(int timeoutMs = defaultWaitMs);
    bool waitForAuthenticateCount(int count, int timeoutMs = defaultWaitMs);
    void clearClientFrames();

    // Push to every connected client; each returns the number of clients reached.
    // {"signal":{"signalName":name,"params":params[,"typeInfo":typeInfo][,"service":service]}}
    int pushSignal(const QString& signalName, const QJsonValue& params = QJsonObject(), const QString& typeInfo = QString(),
                   const QString& service = QString());
    // {"callback":{"signalName":callbackId[,"params":params][,"typeInfo":typeInfo]}}; an undefined params is left out.
    int pushCallback(const QString& callbackId, const QJsonValue& params = QJsonValue(QJsonValue::Undefined),
                     const QString& typeInfo = QString());
    // {"callback":{"signalName":callbackId,"removed":true}}: the server dropped the callback.
    int pushCallbackRemoved(const QString& callbackId);
    int pushFrame(const QByteArray& frame);
    // Pushes the privilege set to the callback of the last "AuthenticationService/listenToPrivilegeChanges"
    // request (its body names the callback's token); 0 when no such request names one.
    int pushPrivilegeChange(const QJsonObject& privilegeSet);

    // Heartbeats {"heartbeat":{}} to every client; an interval <= 0 stops them.
    void setHeartbeatInterval(int ms);
    int heartbeatInterval() const;
    void stopHeartbeats();
    void resumeHeartbeats();
    bool heartbeatsRunning() const;

    // Aborts every open connection, push and HTTP alike (a crashed server);
    // the server keeps listening.
    void dropConnections();
    // Closes every push connection with a WebSocket close frame (a server that hangs up on
    // purpose; 1001 is a server going away); returns the number of connections closed.
    int closePushChannels(int closeCode = 1000);
    int clientCount() const;
    bool waitForClientCount(int count, int timeoutMs = defaultWaitMs);

Q_SIGNALS:
    void requestReceived(const orvane::test::FakeServer::Request& request);
    void clientFrameReceived(const QByteArray& frame);
    void clientCountChanged(int count);

private:
    friend class FakeServerEngine;

    // Called in the server thread.
    FakeServerScenario::Answer recordRequest(const Request& request);
    void recordClientFrame(const QByteArray& frame);
    void recordClientCount(int count);
    void writeLogLine(const QJsonObject& line);

    void runInServerThread(const std::function<void()>& work) const;
    bool waitUntil(const std::function<bool()>& condition, int timeoutMs);

    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    QThread m_thread;
    QObject* m_threadContext = nullptr; // lives in m_thread: target of blocking calls
    FakeServerEngine* m_engine = nullptr;
    bool m_running = false;
    quint16 m_httpPort = 0;
    quint16 m_wsPort = 0;

    FakeServerScenario m_scenario;
    QHash<QString, Responder> m_responders;
    QHash<QString, int> m_callCounts;
    QHash<QString, int> m_queueCounts; // calls answered from each queue
    QList<Request> m_requests;
    QList<QByteArray> m_clientFrames;
    QList<QJsonObject> m_authenticateFrames;
    int m_clientCount = 0;
    int m_heartbeatMs = defaultHeartbeatMs;
    bool m_heartbeatsOn = true;
    QFile m_log;
};

} // namespace orvane::test

Q_DECLARE_METATYPE(orvane::test::FakeServer::Request)
