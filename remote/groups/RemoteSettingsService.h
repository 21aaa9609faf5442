#pragma once

#include "libs/remote/RemoteServiceBase.h"
#include "libs/services/ISettingsService.h"

#include <memory>

namespace orvane::common {
class ServerControlService;
}

namespace orvane::remote {

class SignalClient;

// Client of "SettingsService": every remote method is one row of its table. A changed setting is
// re-emitted as valueChanged; preference and saved-filter changes reach the callbacks handed to the
// two listen methods. It keeps no values of its own, so the local operations are refused.
class RemoteSettingsService : public RemoteServiceBase, public common::ISettingsService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::ISettingsService)

public:
    RemoteSettingsService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                          std::shared_ptr<common::ServerControlService> serverControlService,
                          std::shared_ptr<SignalClient> signalClient);
    ~RemoteSettingsService() override;

    ORVANE_SETTINGS_METHODS(ORVANE_OVERRIDE_RESULT_METHOD, ORVANE_OVERRIDE_VOID_METHOD)

    QVariant cachedValue(db::SettingsDataKey key) const override;
    common::SettingsValues cachedValues(const common::SettingsKeys& keys) const override;
    void cacheValues(const common::SettingsValues& values) override;
    void clearCachedValues() override;

    void onSignalReceived(const QString& message) override;
    void onCallbackInvoked(const QString& message) override;
};

} // namespace orvane::remote
