#pragma once

#include "libs/core/session/IAlertsManagerMeta.h"
#include "libs/tasks/ITypedClientService.h"

namespace orvane::client::core {

// The active alerts of the session.
class IAlertsManager : public sqnd::common::ITypedClientService<IAlertsManager, details::IAlertsManagerMeta>
{
public:
    ~IAlertsManager() override = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    // Called when the operator ends the session from the main window.
    virtual void endSession() = 0;
    virtual int getActiveAlertCount() const = 0;
};

} // namespace orvane::client::core
