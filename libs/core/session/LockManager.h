#pragma once

#include "libs/common/CallbackHolder.h"
#include "libs/services/IResourceLockService.h"

#include <QObject>
#include <QStringList>

#include <memory>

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
    // Gives held locks back; nothing happens while none are held.
    void release();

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
    Resources resources;
    QStringList editingAdmins;
    bool locked = false;
};

} // namespace orvane::client
