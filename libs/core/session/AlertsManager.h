#pragma once

#include "libs/core/session/IAlertsManager.h"

#include <atomic>

namespace orvane::client::core {

// The session's alert list (session scope). Alerts reach it through the monitor service's
// pushed events, which this client does not receive yet: the list stays empty.
class AlertsManager : public IAlertsManager
{
public:
    AlertsManager() = default;
    ~AlertsManager() override = default;

    void start() override;
    void stop() override;
    void endSession() override;
    int getActiveAlertCount() const override;

    bool isRunning() const { return running; }

private:
    std::atomic<bool> running{false};
};

} // namespace orvane::client::core
