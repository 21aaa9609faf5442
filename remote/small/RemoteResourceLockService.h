#pragma once

#include "libs/services/IResourceLockService.h"
#include "remote/small/SmallServiceClient.h"

namespace orvane::remote {

// Client of "ResourceLockService": edit locks, and the pushed "locksChanged" relayed as
// locksChanged() of the signal carrier.
class RemoteResourceLockService : public SmallServiceClient, public common::IResourceLockService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::IResourceLockService)

public:
    RemoteResourceLockService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                              std::shared_ptr<common::ServerControlService> serverControlService,
                              std::shared_ptr<SignalClient> signalClient);
    ~RemoteResourceLockService() override;

    std::shared_ptr<sqnd::common::AsyncFunction<bool>> acquireLocks(Resources resources,
                                                                     common::CallerContext context) override;
    std::shared_ptr<sqnd::common::AsyncFunction<bool>> renewLocksIfPossible(Resources resources,
                                                                             common::CallerContext context) override;
    Task releaseLocks(Resources resources, common::CallerContext context) override;
    Task acquireLocksForSession(Resources resources, QString sessionId) override;
    Task releaseLocksForSession(Resources resources, QString sessionId) override;
    std::shared_ptr<sqnd::common::AsyncFunction<QSet<QPair<QString, QString>>>>
    getConcurrentLockOwnerNames(Resources resources, common::CallerContext context) override;
    Task listenLocksChanged(QString token, LockCallback callback, common::CallerContext context,
                            QList<db::EntityType> filter, bool ignoreOwnedLocks) override;
    Task stopListenLocksChanged(LockCallback callback) override;
    Task listenLocksAquired(QString token, LockCallback callback, QList<db::EntityType> filter,
                            bool ignoreOthersLocks) override;
    Task stopListenLocksAquired(LockCallback callback) override;
    std::shared_ptr<sqnd::common::AsyncFunction<QMap<int, QString>>> getLocks(db::EntityType entityType,
                                                                             common::CallerContext context) override;

public Q_SLOTS:
    void onSignalReceived(const QString& message) override;
    void onCallbackInvoked(const QString& message) override;
};

} // namespace orvane::remote
