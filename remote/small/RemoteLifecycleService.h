#pragma once

#include "libs/remote/RemoteServiceBase.h"
#include "libs/services/ILifecycleService.h"

namespace orvane::remote {

// Drives the process's push channel and relays the server's lifecycle signals. Makes no
// remote calls of its own. A deinitialisation closes the channel of that moment and stops the
// remote layer on a worker; an initialisation asked for meanwhile opens the channel once the
// layer has stopped, so a quick re-initialisation is not undone.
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

private:
    void openChannel();
    // After the remote layer stopped: the channel asked for meanwhile is opened.
    void stopped();

    std::mutex stateMutex;
    bool stopping = false;
    bool reopenWanted = false;
    bool authenticateWanted = false;
};

} // namespace orvane::remote
