#pragma once

#include "libs/remote/RemoteServiceBase.h"
#include "libs/services/ISettingsAPIService.h"

#include <memory>

namespace orvane::common {
class ServerControlService;
}

namespace orvane::remote {

class SignalClient;

// Client of "SettingsAPIService": every remote method is one row of its table. Pushed signals are
// re-emitted on the carrier; upload and firmware progress reach the callbacks handed to
// uploadForDataHandling and upgradeFirmware.
class RemoteSettingsAPIService : public RemoteServiceBase, public common::ISettingsAPIService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::ISettingsAPIService)

public:
    RemoteSettingsAPIService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                             std::shared_ptr<common::ServerControlService> serverControlService,
                             std::shared_ptr<SignalClient> signalClient);
    ~RemoteSettingsAPIService() override;

    ORVANE_SETTINGS_API_METHODS(ORVANE_OVERRIDE_RESULT_METHOD, ORVANE_OVERRIDE_VOID_METHOD)

    void onSignalReceived(const QString& message) override;
    void onCallbackInvoked(const QString& message) override;
};

} // namespace orvane::remote
