#pragma once

#include "libs/remote/RemoteServiceBase.h"
#include "libs/services/IUsersAPIService.h"

#include <memory>

namespace orvane::common {
class ServerControlService;
}

namespace orvane::remote {

class SignalClient;

// Client of "UsersAPIService": every remote method is one row of its table. The service pushes no
// signal; upload results reach the callbacks handed to the saves and card and user commands.
class RemoteUsersAPIService : public RemoteServiceBase, public common::IUsersAPIService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::IUsersAPIService)

public:
    RemoteUsersAPIService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
             std::shared_ptr<common::ServerControlService> serverControlService,
             std::shared_ptr<SignalClient> signalClient);
    ~RemoteUsersAPIService() override;

    ORVANE_USERS_METHODS(ORVANE_OVERRIDE_RESULT_METHOD, ORVANE_OVERRIDE_VOID_METHOD)

    void onSignalReceived(const QString& message) override;
    void onCallbackInvoked(const QString& message) override;
};

} // namespace orvane::remote
