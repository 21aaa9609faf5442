#pragma once

#include "libs/common/ServerConfiguration.h"
#include "libs/remote/SignalConnection.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

class QThread;

namespace orvane::remote {

class RemoteServiceBase;

// The push channel: one WebSocket to "<ws|wss>://<address>:<signalingPort>/signals", shared by
// every proxy of the process. Frames are handed to the proxies on the channel's thread: signals
// to the addressed service (every proxy when none is named), callbacks to the proxy that holds
// the callback's token. The server beats every 5 s; a broken socket or a silence longer than
// the heartbeat time-out is a lost server (serverLost); a close frame from the server is a
// deliberate disconnection (serverDisconnected), except "going away" (1001), a server that is
// going down and may come back.
class SignalClient : public QObject, public std::enable_shared_from_this<SignalClient>
{
    Q_OBJECT
public:
    static constexpr int defaultHeartbeatTimeoutMs = 15000;

    explicit SignalClient(QObject* parent = nullptr);
    ~SignalClient() override;

    // Opens the channel to the configured server on the given thread; the token (read when
    // the channel authenticates) stays shared with the caller.
    void initialize(std::shared_ptr<common::ServerConfiguration> config, std::shared_ptr<QString> token,
                    QThread* thread);
    // Sends the authenticate frame now (or as soon as the channel is open), and again after
    // every reconnection.
    void authenticate();
    // Sends the authenticate frame with the current token.
    void renewAuthToken();
    // Opens the channel anew.
    void reconnect();
    // Closes the channel; nothing is reported as lost.
    void deinitialize();

    bool isConnected() const;

    int heartbeatTimeout() const;
    void setHeartbeatTimeout(int milliseconds);

    // Proxies register themselves for the frames of their service.
    void registerService(RemoteServiceBase* service);
    void unregisterService(RemoteServiceBase* service);

Q_SIGNALS:
    // The channel broke or the server stopped beating (or said it is going away): it may come back.
    void serverLost();
    // The server closed the channel on purpose.
    void serverDisconnected();
    // The channel is open (after initialize or reconnect).
    void connected();

private:
    friend class SignalConnection;

    // Called on the channel's thread.
    void dispatchFrame(const QString& frame);
    QList<std::shared_ptr<RemoteServiceBase>> servicesFor(const std::function<bool(RemoteServiceBase*)>& accept);
    // Runs the work on the channel's thread (at once when called there), without waiting.
    void runOnChannel(const std::function<void(SignalConnection*)>& work);

    const std::shared_ptr<SignalConnection::ClientLink> link;
    mutable std::mutex mutex;
    SignalConnection* connection = nullptr;
    int heartbeatTimeoutMs = defaultHeartbeatTimeoutMs;

    std::mutex servicesMutex;
    QList<RemoteServiceBase*> services;
};

} // namespace orvane::remote
