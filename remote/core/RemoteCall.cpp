#include "remote/core/RemoteCall.h"

#include <QDebug>

namespace orvane::remote {

namespace remote_call_detail {

QString dispatchText(DispatchKind kind)
{
    switch (kind) {
    case DispatchKind::Cancellation:
        return QStringLiteral("Dispatching cancellation of ");
    case DispatchKind::Timeout:
        return QStringLiteral("Dispatching timeout of ");
    case DispatchKind::Termination:
        return QStringLiteral("Dispatching termination of ");
    }
    return QString();
}

// The cleanup action attached to a registered callback. It holds the proxy weakly: a proxy that
// is gone has nobody left to tell.
std::function<void()> makeCallbackRemoval(std::weak_ptr<RemoteServiceBase> weakProxy, QUuid token)
{
    return [weakProxy, token] {
        const std::shared_ptr<RemoteServiceBase> proxy = weakProxy.lock();
        if (!proxy)
            return;
        // Released after the registry's lock: the last reference may run the callback's own cleanup.
        std::shared_ptr<common::ICallback> released;
        std::lock_guard<std::mutex> lock(RemoteCallAccess::callbackMutexOf(*proxy));
        auto& callbacks = RemoteCallAccess::callbacksOf(*proxy);
        const auto found = callbacks.find(token);
        if (found == callbacks.end())
            return;
        try {
            RemoteCallAccess::callAndForget(*proxy, proxy->getServiceName(), QStringLiteral("_removeCallback"),
                                            request::toJson(token, QStringLiteral("callback")));
        } catch (...) {
            qWarning() << "Error occurred during unregistering callback: " << token;
        }
        released = found.value();
        callbacks.erase(found);
        RemoteCallAccess::connectionsOf(*proxy).remove(token);
    };
}

} // namespace remote_call_detail

sqnd::common::AsyncTask::Continuation makeDispatchHandler(DispatchKind kind, std::weak_ptr<RemoteServiceBase> proxy,
                                                          std::shared_ptr<RequestIdHolder> holder,
                                                          const QString& serviceName, const QString& methodName)
{
    const QString text = remote_call_detail::dispatchText(kind) + serviceName + QStringLiteral("::") + methodName
                         + QStringLiteral(" - Request ID:");
    return [kind, proxy = std::move(proxy), holder = std::move(holder), text](std::shared_ptr<sqnd::common::AsyncTask> task) {
        const QUuid requestId = holder->get();
        QMessageLogger().info().noquote() << text << requestId;
        // Proxies live for the process; one that is already gone has no call left to stop.
        const std::shared_ptr<RemoteServiceBase> target = proxy.lock();
        if (!target)
            return;
        if (kind == DispatchKind::Termination)
            target->handleAsyncTaskTermination(std::move(task), requestId);
        else
            target->handleAsyncTaskCancellation(std::move(task), requestId);
    };
}

void registerServerCallback(const std::shared_ptr<RemoteServiceBase>& proxy,
                            const std::shared_ptr<common::ICallback>& callback)
{
    if (!callback)
        return;
    std::lock_guard<std::mutex> lock(RemoteCallAccess::callbackMutexOf(*proxy));
    const QUuid token = callback->getToken();
    // addCleanup never runs the action before it returns, so the held lock cannot deadlock it.
    const sqnd::common::DelegateConnection connection =
        callback->addCleanup(remote_call_detail::makeCallbackRemoval(proxy, token));
    RemoteCallAccess::callbacksOf(*proxy).insert(token, callback);
    RemoteCallAccess::connectionsOf(*proxy).insert(token, connection);
}

} // namespace orvane::remote
