#pragma once

#include "libs/remote/RemoteServiceBase.h"
#include "libs/services/IAdditionalAPIService.h"

#include <memory>

namespace orvane::common {
class ServerControlService;
}

namespace orvane::remote {

class SignalClient;

// Client of "AdditionalAPIService": every method is one row of its table.
class RemoteAdditionalAPIService : public RemoteServiceBase, public common::IAdditionalAPIService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::IAdditionalAPIService)

public:
    RemoteAdditionalAPIService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                               std::shared_ptr<common::ServerControlService> serverControlService,
                               std::shared_ptr<SignalClient> signalClient);
    ~RemoteAdditionalAPIService() override;

    ORVANE_ADDITIONAL_METHODS(ORVANE_OVERRIDE_RESULT_METHOD, ORVANE_OVERRIDE_VOID_METHOD)
};

} // namespace orvane::remote
