#pragma once

#include "libs/services/CallerContext.h"
#include "libs/core/widgets/ReconnectDialog.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

class QTimer;

namespace sqnd::common {
class AsyncTask;
}

namespace orvane::common {
class IAuthenticationService;
class ILifecycleService;
class ServerControlService;
} // namespace orvane::common

namespace orvane::client::core {
class IMainWindow;
}

namespace orvane::client {


// Keeps a session alive across a lost push channel: a wait note over the main window, an
// attempt to reach the authentication service every interval, and a give-up after the timeout.
// A successful attempt reconnects the push channel; a server that no longer knows the token, or
// the give-up, ends the session through `serverLost`. At most one cycle runs at a time.
class ReconnectionController : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultInterval = 5000;
    static constexpr int DefaultTimeout = 300000;

    struct Services
    {
        std::function<std::shared_ptr<common::IAuthenticationService>()> authentication;
        std::shared_ptr<common::ILifecycleService> lifecycle;
        std::shared_ptr<common::ServerControlService> serverControl;
        // The session's main window, null outside a session.
        std::function<std::shared_ptr<core::IMainWindow>()> mainWindow;
        std::function<common::CallerContext()> callerContext;
        // Whether a session is open and working; a cycle starts only then. Unset: always.
        std::function<bool()> sessionActive;
    };

    explicit ReconnectionController(Services services, QObject* parent = nullptr);
    ~ReconnectionController() override;

    // Attempt period (also each attempt's time limit) and give-up time of later cycles.
    void setTimings(int interval, int timeout);
    int interval() const { return reconnectInterval; }
    int timeout() const { return reconnectTimeout; }

    bool isCycleRunning();
    bool isEnabled() const { return reconnectEnabled; }
    ReconnectDialog* waitDialog() const { return reconnectDialog.data(); }

public Q_SLOTS:
    void tryToReconnect();
    void cleanUpReconnect();
    void turnOffReconnect();
    void openServerWaitDialog();
    void closeServerWaitDialog();

Q_SIGNALS:
    void serverHeartbeatLost();
    void serverReconnected();
    // The session cannot go on: back to the server selector.
    void serverLost();

private:
    void attemptReconnect();
    void onReconnectSucceeded();
    void onReconnectFailed(const std::shared_ptr<sqnd::common::AsyncTask>& task);
    void onReconnectTimeout();
    void stopTimers();
    void giveUp(const QString& text);

    Services services;
    int reconnectInterval = DefaultInterval;
    int reconnectTimeout = DefaultTimeout;
    bool reconnectEnabled = true;
    QTimer* reconnectAttemptTimer = nullptr;
    QTimer* reconnectTimeoutTimer = nullptr;
    std::recursive_mutex reconnectMutex;
    bool reconnectRunning = false;
    QPointer<ReconnectDialog> reconnectDialog;
};

} // namespace orvane::client
