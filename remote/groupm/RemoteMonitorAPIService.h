#pragma once

#include "libs/remote/RemoteServiceBase.h"
#include "libs/services/IMonitorAPIService.h"

#include <memory>

namespace orvane::common {
class ServerControlService;
}

namespace orvane::remote {

class SignalClient;

// Client of "MonitorAPIService": every remote method is one row of its table. Pushed signals are
// re-emitted on the carrier; upload and licence-plate results reach the callbacks handed to
// publishCards, recycleCards and startLicensePlateRecognition.
class RemoteMonitorAPIService : public RemoteServiceBase, public common::IMonitorAPIService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::IMonitorAPIService)

public:
    RemoteMonitorAPIService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                            std::shared_ptr<common::ServerControlService> serverControlService,
                            std::shared_ptr<SignalClient> signalClient);
    ~RemoteMonitorAPIService() override;

    ORVANE_MONITOR_METHODS(ORVANE_OVERRIDE_RESULT_METHOD, ORVANE_OVERRIDE_VOID_METHOD)

    void onSignalReceived(const QString& message) override;
    void onCallbackInvoked(const QString& message) override;
};

} // namespace orvane::remote
