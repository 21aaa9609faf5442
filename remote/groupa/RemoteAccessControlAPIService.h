#pragma once

#include "libs/remote/RemoteServiceBase.h"
#include "libs/services/IAccessControlAPIService.h"

#include <memory>

namespace orvane::common {
class ServerControlService;
}

namespace orvane::remote {

class SignalClient;

// Client of "AccessControlAPIService": every remote method is one row of its table.
class RemoteAccessControlAPIService : public RemoteServiceBase, public common::IAccessControlAPIService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::IAccessControlAPIService)

public:
    RemoteAccessControlAPIService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                  std::shared_ptr<common::ServerControlService> serverControlService,
                                  std::shared_ptr<SignalClient> signalClient);
    ~RemoteAccessControlAPIService() override;

    ORVANE_ACCESS_CONTROL_METHODS(ORVANE_OVERRIDE_RESULT_METHOD, ORVANE_OVERRIDE_VOID_METHOD)

    // The server reports the outcome of uploads to the upload callbacks. The service pushes no
    // signal: the base reports every one as unknown.
    void onCallbackInvoked(const QString& message) override;
};

} // namespace orvane::remote
