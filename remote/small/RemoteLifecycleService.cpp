#include "remote/small/RemoteLifecycleService.h"

#include "libs/remote/LogRedaction.h"
#include "libs/remote/SignalClient.h"
#include "libs/tasks/AsyncTask.h" // before the service header: the task headers need this order
#include "libs/tasks/AsyncTaskService.h"

#include <QDebug>

namespace orvane::remote {

RemoteLifecycleService::RemoteLifecycleService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                               std::shared_ptr<common::ServerControlService> serverControlService,
                                               std::shared_ptr<SignalClient> signalClient)
    : RemoteServiceBase(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                        QStringLiteral("LifecycleService"))
{
}

RemoteLifecycleService::~RemoteLifecycleService() = default;

std::shared_ptr<sqnd::common::AsyncTask> RemoteLifecycleService::initialize()
{
    {
        std::lock_guard<std::mutex> lock(stateMutex);
        if (stopping) {
            reopenWanted = true;
            return taskService->createNoOpTask();
        }
    }
    openChannel();
    return taskService->createNoOpTask();
}

void RemoteLifecycleService::openChannel()
{
    initRemoteProxy();
    signalClient->initialize(config, currentToken, getWorkerThread());
}

std::shared_ptr<sqnd::common::AsyncTask> RemoteLifecycleService::authenticate()
{
    {
        std::lock_guard<std::mutex> lock(stateMutex);
        if (stopping && reopenWanted) {
            authenticateWanted = true;
            return taskService->createNoOpTask();
        }
    }
    signalClient->authenticate();
    return taskService->createNoOpTask();
}

std::shared_ptr<sqnd::common::AsyncTask> RemoteLifecycleService::reconnect()
{
    signalClient->reconnect();
    return taskService->createNoOpTask();
}

// The channel of this moment closes at once (without waiting); the remote layer stops on a
// worker, which the caller's task does not wait for.
std::shared_ptr<sqnd::common::AsyncTask> RemoteLifecycleService::deinitialize()
{
    signalClient->deinitialize();
    {
        std::lock_guard<std::mutex> lock(stateMutex);
        reopenWanted = false;
        authenticateWanted = false;
        if (stopping)
            return taskService->createNoOpTask();
        stopping = true;
    }
    const std::weak_ptr<RemoteServiceBase> self = weak_from_this();
    taskService
        ->createTask([self](std::shared_ptr<sqnd::common::AsyncTask>) {
            deinitRemoteProxy();
            if (const auto owner = std::dynamic_pointer_cast<RemoteLifecycleService>(self.lock()))
                QMetaObject::invokeMethod(owner.get(), [self] {
                    if (const auto service = std::dynamic_pointer_cast<RemoteLifecycleService>(self.lock()))
                        service->stopped();
                }, Qt::QueuedConnection);
        })
        ->runUnmanaged();
    return taskService->createNoOpTask();
}

void RemoteLifecycleService::stopped()
{
    bool reopen = false;
    bool authenticateNow = false;
    {
        std::lock_guard<std::mutex> lock(stateMutex);
        stopping = false;
        std::swap(reopen, reopenWanted);
        std::swap(authenticateNow, authenticateWanted);
    }
    if (!reopen)
        return;
    openChannel();
    if (authenticateNow)
        signalClient->authenticate();
}

// The six lifecycle signals by name; the first that the message carries is relayed.
void RemoteLifecycleService::onSignalReceived(const QString& message)
{
    using Relay = void (common::details::ILifecycleServiceMeta::*)();
    struct LifecycleSignalRow
    {
        const char* name;
        Relay relay;
    };
    static const LifecycleSignalRow lifecycleSignals[] = {
        {"initializeDatabase", &common::details::ILifecycleServiceMeta::initializeDatabase},
        {"initializeACUCommunication", &common::details::ILifecycleServiceMeta::initializeACUCommunication},
        {"initializeServices", &common::details::ILifecycleServiceMeta::initializeServices},
        {"deinitializeDatabase", &common::details::ILifecycleServiceMeta::deinitializeDatabase},
        {"deinitializeACUCommunication", &common::details::ILifecycleServiceMeta::deinitializeACUCommunication},
        {"deinitializeServices", &common::details::ILifecycleServiceMeta::deinitializeServices},
    };

    qDebug() << "Signal received in LifecycleService";
    qDebug().noquote() << LogRedaction::redact(message);
    const QString name = getSignalName(message, QStringLiteral("signal")).first;
    if (name.isNull())
        return;
    for (const LifecycleSignalRow& row : lifecycleSignals) {
        if (name == QLatin1String(row.name)) {
            (meta()->*row.relay)();
            return;
        }
    }
}

void RemoteLifecycleService::onCallbackInvoked(const QString& message)
{
    qDebug() << "Callback invoked in LifecycleService";
    qDebug().noquote() << LogRedaction::redact(message);
}

} // namespace orvane::remote

#include "moc_RemoteLifecycleService.cpp"
