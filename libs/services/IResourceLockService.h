#pragma once

#include "libs/common/Callback.h"
#include "libs/services/CallerContext.h"
#include "libs/entity/EntityType.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/IResourceLockServiceMeta.h"
#include "libs/services/LockableResource.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>

#include <memory>

namespace orvane::common {

// Edit locks on entities and entity types, held on the server for the session.
class IResourceLockService
    : public sqnd::common::ITypedClientService<IResourceLockService, details::IResourceLockServiceMeta>
{
public:
    using Task = std::shared_ptr<sqnd::common::AsyncTask>;
    using Resources = QMap<LockableResource, ResourceLockType>;
    using LockCallback = std::shared_ptr<Callback<void>>;

    ~IResourceLockService() override = default;

    virtual std::shared_ptr<sqnd::common::AsyncFunction<bool>> acquireLocks(Resources resources, CallerContext context) = 0;
    virtual std::shared_ptr<sqnd::common::AsyncFunction<bool>> renewLocksIfPossible(Resources resources,
                                                                                   CallerContext context) = 0;
    virtual Task releaseLocks(Resources resources, CallerContext context) = 0;
    // Served by the server's own side only.
    virtual Task acquireLocksForSession(Resources resources, QString sessionId) = 0;
    virtual Task releaseLocksForSession(Resources resources, QString sessionId) = 0;
    virtual std::shared_ptr<sqnd::common::AsyncFunction<QSet<QPair<QString, QString>>>>
    getConcurrentLockOwnerNames(Resources resources, CallerContext context) = 0;
    virtual Task listenLocksChanged(QString token, LockCallback callback, CallerContext context,
                                    QList<db::EntityType> filter, bool ignoreOwnedLocks) = 0;
    virtual Task stopListenLocksChanged(LockCallback callback) = 0;
    virtual Task listenLocksAquired(QString token, LockCallback callback, QList<db::EntityType> filter,
                                    bool ignoreOthersLocks) = 0;
    virtual Task stopListenLocksAquired(LockCallback callback) = 0;
    virtual std::shared_ptr<sqnd::common::AsyncFunction<QMap<int, QString>>> getLocks(db::EntityType entityType,
                                                                                     CallerContext context) = 0;
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IResourceLockService, "common::IResourceLockService")
