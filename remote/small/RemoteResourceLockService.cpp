#include "remote/small/RemoteResourceLockService.h"

#include "remote/core/DispatchPush.h"
#include "remote/small/SmallRequests.h"

namespace orvane::remote {

namespace resource_lock_detail {

template<class Row>
Row resourceRow(common::ResourceLockMap resources, common::CallerContext context)
{
    Row row;
    row.resources.value = std::move(resources);
    row.context = std::move(context);
    return row;
}

} // namespace resource_lock_detail

RemoteResourceLockService::RemoteResourceLockService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                                     std::shared_ptr<common::ServerControlService> serverControlService,
                                                     std::shared_ptr<SignalClient> signalClient)
    : SmallServiceClient(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                         QStringLiteral("ResourceLockService"))
{
}

RemoteResourceLockService::~RemoteResourceLockService() = default;

std::shared_ptr<sqnd::common::AsyncFunction<bool>> RemoteResourceLockService::acquireLocks(Resources resources,
                                                                                           common::CallerContext context)
{
    return typedCall<bool>(resource_lock_detail::resourceRow<small::resourcelock::acquireLocks>(std::move(resources),
                                                                                              std::move(context)));
}

std::shared_ptr<sqnd::common::AsyncFunction<bool>>
RemoteResourceLockService::renewLocksIfPossible(Resources resources, common::CallerContext context)
{
    return typedCall<bool>(resource_lock_detail::resourceRow<small::resourcelock::renewLocksIfPossible>(
        std::move(resources), std::move(context)));
}

RemoteResourceLockService::Task RemoteResourceLockService::releaseLocks(Resources resources,
                                                                        common::CallerContext context)
{
    return voidCall(resource_lock_detail::resourceRow<small::resourcelock::releaseLocks>(std::move(resources),
                                                                                       std::move(context)));
}

RemoteResourceLockService::Task RemoteResourceLockService::acquireLocksForSession(Resources, QString)
{
    throwNotSupported();
}

RemoteResourceLockService::Task RemoteResourceLockService::releaseLocksForSession(Resources, QString)
{
    throwNotSupported();
}

std::shared_ptr<sqnd::common::AsyncFunction<QSet<QPair<QString, QString>>>>
RemoteResourceLockService::getConcurrentLockOwnerNames(Resources resources, common::CallerContext context)
{
    return typedCall<QSet<QPair<QString, QString>>>(
        resource_lock_detail::resourceRow<small::resourcelock::getConcurrentLockOwnerNames>(std::move(resources),
                                                                                          std::move(context)));
}

RemoteResourceLockService::Task RemoteResourceLockService::listenLocksChanged(QString token, LockCallback callback,
                                                                              common::CallerContext context,
                                                                              QList<db::EntityType> filter,
                                                                              bool ignoreOwnedLocks)
{
    small::resourcelock::listenLocksChanged row;
    row.token = std::move(token);
    row.callback = std::move(callback);
    row.context = std::move(context);
    row.filter = std::move(filter);
    row.ignoreOwnedLocks = ignoreOwnedLocks;
    return voidCall(std::move(row));
}

RemoteResourceLockService::Task RemoteResourceLockService::stopListenLocksChanged(LockCallback callback)
{
    small::resourcelock::stopListenLocksChanged row;
    row.callback = std::move(callback);
    return voidCall(std::move(row));
}

RemoteResourceLockService::Task RemoteResourceLockService::listenLocksAquired(QString token, LockCallback callback,
                                                                              QList<db::EntityType> filter,
                                                                              bool ignoreOthersLocks)
{
    small::resourcelock::listenLocksAquired row;
    row.token = std::move(token);
    row.callback = std::move(callback);
    row.filter = std::move(filter);
    row.ignoreOthersLocks = ignoreOthersLocks;
    return voidCall(std::move(row));
}

RemoteResourceLockService::Task RemoteResourceLockService::stopListenLocksAquired(LockCallback callback)
{
    small::resourcelock::stopListenLocksAquired row;
    row.callback = std::move(callback);
    return voidCall(std::move(row));
}

std::shared_ptr<sqnd::common::AsyncFunction<QMap<int, QString>>>
RemoteResourceLockService::getLocks(db::EntityType entityType, common::CallerContext context)
{
    small::resourcelock::getLocks row;
    row.entityType = entityType;
    row.context = std::move(context);
    return typedCall<QMap<int, QString>>(std::move(row));
}

void RemoteResourceLockService::onSignalReceived(const QString& message)
{
    const auto signal = getSignalName(message, QStringLiteral("signal"));
    if (signal.first != QLatin1String("locksChanged")) {
        RemoteServiceBase::onSignalReceived(message);
        return;
    }
    qDebug() << qPrintable(QStringLiteral("Signal received in ") + serviceName) << signal.first
             << (signal.second ? *signal.second : QStringLiteral("nullopt"));
    qDebug().noquote() << LogRedaction::redact(message);
    emit meta()->locksChanged();
}

// The lock callbacks carry no payload: a message that names a type is not one of them.
void RemoteResourceLockService::onCallbackInvoked(const QString& message)
{
    dispatchPushedCallback(*this, message, {pushCallback<void>(nullptr)});
}

} // namespace orvane::remote

#include "moc_RemoteResourceLockService.cpp"
