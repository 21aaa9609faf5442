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
    initRemoteProxy();
    signalClient->initialize(config, currentToken, getWorkerThread());
    return taskService->createNoOpTask();
}

std::shared_ptr<sqnd::common::AsyncTask> RemoteLifecycleService::authenticate()
{
    signalClient->authenticate();
    return taskService->createNoOpTask();
}

std::shared_ptr<sqnd::common::AsyncTask> RemoteLifecycleService::reconnect()
{
    signalClient->reconnect();
    return taskService->createNoOpTask();
}

// The shutdown runs on a worker; the caller's task does not wait for it.
std::shared_ptr<sqnd::common::AsyncTask> RemoteLifecycleService::deinitialize()
{
    std::shared_ptr<SignalClient> channel = signalClient;
    taskService
        ->createTask([channel](std::shared_ptr<sqnd::common::AsyncTask>) {
            channel->deinitialize();
            deinitRemoteProxy();
        })
        ->runUnmanaged();
    return taskService->createNoOpTask();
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
