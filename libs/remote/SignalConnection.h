#pragma once

#include "libs/common/ServerConfiguration.h"

#include <QElapsedTimer>
#include <QList>
#include <QSslError>
#include <QObject>
#include <QUrl>

#include <atomic>
#include <memory>
#include <mutex>

class QTimer;
class QWebSocket;

namespace orvane::remote {

class SignalClient;

// The WebSocket of the push channel and its heartbeat watch. Lives on the channel's thread;
// every method runs there.
class SignalConnection : public QObject
{
public:
    // The client as its connections see it: forgotten when the client goes. A dispatch holds the
    // (always shared-owned) client strongly while it runs.
    struct ClientLink
    {
        std::mutex mutex;
        SignalClient* client = nullptr;
    };

    // The server is the configured one the URL points at: its confirmed certificate may pass.
    SignalConnection(std::shared_ptr<ClientLink> link, const QUrl& url, const common::ServerConfiguration& server,
                     std::shared_ptr<QString> token, int heartbeatTimeoutMs);
    ~SignalConnection() override;

    void open();
    // Opens anew without reporting the old socket as lost.
    void reopen();
    void sendAuthenticate();
    void setAuthenticationWanted(bool wanted) { authenticationWanted = wanted; }
    void setHeartbeatTimeout(int milliseconds);

    // Any thread: from now on nothing is reported (the channel is being shut down).
    void markClosing() { closing = true; }

    bool isOpen() const { return opened.load(); }

    // {"authenticate":{"token":...,"companyId":N}} with the current token and company.
    static QByteArray authenticateFrame(const std::shared_ptr<QString>& token);

private:
    void onConnected();
    void onDisconnected();
    void onFrame(const QString& frame);
    void onSslErrors(const QList<QSslError>& errors);
    void onSilence();
    void reportLost();
    void reportDisconnected();
    void dropSocket();
    template<typename Work>
    void withClient(Work work);

    const std::shared_ptr<ClientLink> link;
    const QUrl url;
    const common::ServerConfiguration server;
    const std::shared_ptr<QString> token;
    int heartbeatTimeoutMs;
    QWebSocket* socket = nullptr;
    QTimer* watchdog = nullptr;
    bool authenticationWanted = false;
    bool lostReported = false;
    bool closedByServer = false;
    std::atomic<bool> closing{false};
    std::atomic<bool> opened{false};
};

} // namespace orvane::remote
