#pragma once

#include "libs/remote/RemoteServiceBase.h"
#include "remote/interfaces/ILifecycleService.h"

namespace orvane::remote {

// Drives the process's push channel and relays the server's lifecycle signals. Makes no
// remote calls of its own.
class RemoteLifecycleService : public RemoteServiceBase, public common::ILifecycleService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::ILifecycleService)

public:
    RemoteLifecycleService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                           std::shared_ptr<common::ServerControlService> serverControlService,
                           std::shared_ptr<SignalClient> signalClient);
    ~RemoteLifecycleService() override;

    std::shared_ptr<sqnd::common::AsyncTask> initialize() override;
    std::shared_ptr<sqnd::common::AsyncTask> authenticate() override;
    std::shared_ptr<sqnd::common::AsyncTask> reconnect() override;
    std::shared_ptr<sqnd::common::AsyncTask> deinitialize() override;

public Q_SLOTS:
    void onSignalReceived(const QString& message) override;
    void onCallbackInvoked(const QString& message) override;
};

} // namespace orvane::remote
