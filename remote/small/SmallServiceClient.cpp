#include "remote/small/SmallServiceClient.h"

#include "remote/groupa/RequestEncoding.h"

#include <QMessageLogger>

namespace orvane::remote {

namespace small_detail {

QString loggedMethodName(const QString& sentName)
{
    if (sentName.endsWith(QLatin1String("_1")) || sentName.endsWith(QLatin1String("_2")))
        return sentName.left(sentName.size() - 2);
    return sentName;
}

} // namespace small_detail

void SmallServiceClient::throwNotSupported()
{
    throw common::APIException(common::APIException::NotSupported, QString());
}

std::shared_ptr<sqnd::common::AsyncTask>
SmallServiceClient::attachDispatchHandlers(const std::shared_ptr<sqnd::common::AsyncTask>& task,
                                           const std::shared_ptr<RequestIdHolder>& holder, const QString& sentName)
{
    const QString call = serviceName + QStringLiteral("::") + small_detail::loggedMethodName(sentName)
                         + QStringLiteral(" - Request ID:");
    RemoteServiceBase* client = this;
    const auto handler = [client, holder](const QString& text, bool terminates) {
        return [client, holder, text, terminates](std::shared_ptr<sqnd::common::AsyncTask> ended) {
            const QUuid id = holder->get();
            QMessageLogger().info().noquote() << text << id;
            if (terminates)
                client->handleAsyncTaskTermination(ended, id);
            else
                client->handleAsyncTaskCancellation(ended, id);
        };
    };
    return task->onCanceled(handler(QStringLiteral("Dispatching cancellation of ") + call, false), false, nullptr)
        ->onTimeout(handler(QStringLiteral("Dispatching timeout of ") + call, false), false, nullptr)
        ->onTerminated(handler(QStringLiteral("Dispatching termination of ") + call, true), false, nullptr);
}

void SmallServiceClient::registerCallback(const std::shared_ptr<common::ICallback>& callback)
{
    std::lock_guard<std::mutex> lock(callbackMutex);
    const QUuid token = callback->getToken();
    // Held weakly: a callback may outlive the client at shutdown.
    std::weak_ptr<RemoteServiceBase> self = weak_from_this();
    const auto connection = callback->addCleanup([self, token] {
        if (auto client = self.lock())
            static_cast<SmallServiceClient*>(client.get())->unregisterCallback(token);
    });
    callbacks[token] = callback;
    callbackConnections[token] = connection;
}

void SmallServiceClient::unregisterCallback(const QUuid& token)
{
    std::lock_guard<std::mutex> lock(callbackMutex);
    if (!callbacks.contains(token))
        return;
    try {
        remoteCallAndForget(serviceName, QStringLiteral("_removeCallback"),
                            groupa::toJson(token, QStringLiteral("callback")), false, std::nullopt);
    } catch (...) {
        qWarning() << "Error occurred during unregistering callback: " << token;
    }
    callbacks.remove(token);
    callbackConnections.remove(token);
}

QPair<QString, std::optional<QString>> SmallServiceClient::logPushedCallback(const QString& message)
{
    const auto callback = getSignalName(message, QStringLiteral("callback"));
    qDebug() << qPrintable(QStringLiteral("Callback invoked in ") + serviceName) << callback.first
             << (callback.second ? *callback.second : QStringLiteral("nullopt"));
    qDebug().noquote() << LogRedaction::redact(message);
    return callback;
}

} // namespace orvane::remote
