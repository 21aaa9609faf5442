#pragma once

#include "libs/remote/RemoteServiceBase.h"
#include "libs/services/IAdvancedControlAPIService.h"

#include <memory>

namespace orvane::common {
class ServerControlService;
}

namespace orvane::remote {

class SignalClient;

// Client of "AdvancedControlAPIService": every remote method is one row of its table.
class RemoteAdvancedControlAPIService : public RemoteServiceBase, public common::IAdvancedControlAPIService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::IAdvancedControlAPIService)

public:
    RemoteAdvancedControlAPIService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                    std::shared_ptr<common::ServerControlService> serverControlService,
                                    std::shared_ptr<SignalClient> signalClient);
    ~RemoteAdvancedControlAPIService() override;

    ORVANE_ADVANCED_CONTROL_METHODS(ORVANE_OVERRIDE_RESULT_METHOD, ORVANE_OVERRIDE_VOID_METHOD)

    // Traversal changes arrive as the carrier's traversalsUpdated and as the ids pushed to the
    // callbacks of listenTraversalUpdates.
    void onSignalReceived(const QString& message) override;
    void onCallbackInvoked(const QString& message) override;
};

} // namespace orvane::remote
