#pragma once

#include "libs/common/CallbackHolder.h"
#include "libs/services/IResourceLockService.h"

#include <QObject>
#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>

#include <memory>

namespace sqnd::common {
class AbstractTaskManager;
}

namespace orvane::client {

// The edit locks of one screen: the resources it declared, acquired and released together.
// A refusal names the operators who hold the resources. Locks still held are released when
// the manager goes.
class LockManager : public QObject, public common::CallbackHolder
{
    Q_OBJECT

public:
    using Resources = common::IResourceLockService::Resources;

    // The resource-lock service is resolved when first needed.
    explicit LockManager(QObject* parent = nullptr, QStringList editingAdmins = {});
    LockManager(std::shared_ptr<common::IResourceLockService> service, QObject* parent = nullptr);
    ~LockManager() override;

    QObject* provideContext() override { return this; }

    // A later declaration of the same resource replaces the earlier lock kind.
    void addLock(const common::LockableResource& resource, common::ResourceLockType type);
    void addLocks(const Resources& resources);
    bool hasLock(const common::LockableResource& resource) const;
    void removeLock(const common::LockableResource& resource);
    // Forgets the declared resources (held locks are released first).
    void clearLocks();
    Resources getResources() const { return resources; }
    bool isLocked() const { return locked; }
    QStringList getEditingAdmins() const { return editingAdmins; }

    // Asks the server for every declared resource; ends in lockAquired or lockFailed. Without
    // resources nothing is asked and the locks count as acquired.
    void aquire();
    // Gives held locks back; nothing happens while none are held. Called while an acquisition is
    // under way, the locks are given back as soon as the server grants them.
    void release();
    bool isAcquiring() const { return acquiring; }

    // Takes the locks, runs the step while they are held and gives them back when the step's task
    // has ended, however it ends (finished, failed, cancelled, timed out, terminated), or when the
    // step throws or returns no task. A step's task that is not started yet is started here, under
    // the manager when one is given. When the locks are refused the step does not run and
    // lockFailed is emitted. A manager destroyed meanwhile gives its locks back too.
    using LockedStep = std::function<std::shared_ptr<sqnd::common::AsyncTask>()>;
    void doLockedAsync(LockedStep step, sqnd::common::AbstractTaskManager* manager = nullptr);

    // The locked entities of one type, by id.
    std::shared_ptr<sqnd::common::AsyncFunction<QMap<int, QString>>> getLocks(db::EntityType entityType);
    // Runs `changed` in this manager's thread whenever locks on the types change elsewhere.
    std::shared_ptr<sqnd::common::AsyncTask> listenLocksChanged(const QList<db::EntityType>& types,
                                                                std::function<void()> changed);

Q_SIGNALS:
    void lockAquired();
    void lockFailed(const QStringList& reasons);
    void editingAdminsChanged(const QStringList& admins);

private:
    std::shared_ptr<common::IResourceLockService> lockService();
    common::CallerContext callerContext() const;
    void reportRefusal();

    std::shared_ptr<common::IResourceLockService> service;
    void runLockedStep(const LockedStep& step, sqnd::common::AbstractTaskManager* manager);

    Resources resources;
    QStringList editingAdmins;
    bool locked = false;
    bool acquiring = false;
    bool releaseWhenAcquired = false;
    // Steps waiting for the acquisition under way.
    QList<QPair<LockedStep, sqnd::common::AbstractTaskManager*>> pendingSteps;
};

} // namespace orvane::client
