#include "libs/core/session/LockManager.h"

#include "libs/core/session/IAuthContext.h"
#include "libs/core/factory/ServiceKeys.h"
#include "libs/injector/resolveService.h"
#include "libs/tasks/AsyncTask.h" // before the service header: the task headers need this order
#include "libs/tasks/AsyncFunction.h"

#include <QDebug>
#include <QPointer>
#include <QUuid>

namespace orvane::client {

LockManager::LockManager(QObject* parent, QStringList editingAdmins_)
    : QObject(parent)
    , editingAdmins(std::move(editingAdmins_))
{
}

LockManager::LockManager(std::shared_ptr<common::IResourceLockService> service_, QObject* parent)
    : QObject(parent)
    , service(std::move(service_))
{
}

LockManager::~LockManager()
{
    try {
        release();
    } catch (const std::exception& e) {
        qWarning() << "Edit locks could not be released:" << e.what();
    }
    cleanupCallbacks();
}

void LockManager::addLock(const common::LockableResource& resource, common::ResourceLockType type)
{
    resources.insert(resource, type);
}

void LockManager::addLocks(const Resources& added)
{
    for (auto it = added.constBegin(); it != added.constEnd(); ++it)
        resources.insert(it.key(), it.value());
}

bool LockManager::hasLock(const common::LockableResource& resource) const
{
    return resources.contains(resource);
}

void LockManager::removeLock(const common::LockableResource& resource)
{
    resources.remove(resource);
}

void LockManager::clearLocks()
{
    release();
    resources.clear();
}

std::shared_ptr<common::IResourceLockService> LockManager::lockService()
{
    if (!service)
        service = resolveService<RemoteService<common::IResourceLockService>>();
    return service;
}

// Without a session (or before login) the context stays empty: it never travels anyway.
common::CallerContext LockManager::callerContext() const
{
    try {
        if (const auto auth = resolveService<core::IAuthContext>())
            return auth->getCallerContext();
    } catch (const std::exception&) {
    }
    return {};
}

void LockManager::aquire()
{
    if (resources.isEmpty()) {
        locked = true;
        emit lockAquired();
        return;
    }
    QPointer<LockManager> self(this);
    const Resources asked = resources;
    auto task = lockService()->acquireLocks(asked, callerContext());
    task->onEnded(
        [self](std::shared_ptr<sqnd::common::AsyncTask> ended, bool ok) {
            if (!self)
                return;
            if (!ok) {
                QString reason = QStringLiteral("The edit locks could not be acquired.");
                try {
                    ended->throwStoredException();
                } catch (const std::exception& e) {
                    reason = QString::fromUtf8(e.what());
                } catch (...) {
                }
                emit self->lockFailed({reason});
                return;
            }
            if (ended->asFunction<bool>()->getResult()) {
                self->locked = true;
                emit self->lockAquired();
            } else {
                self->reportRefusal();
            }
        },
        false, nullptr);
    task->runUnmanaged();
}

// The owners of the refused resources, "operator (workstation)", for the screen to show.
void LockManager::reportRefusal()
{
    QPointer<LockManager> self(this);
    auto owners = lockService()->getConcurrentLockOwnerNames(resources, callerContext());
    owners->onEnded(
        [self](std::shared_ptr<sqnd::common::AsyncTask> ended, bool ok) {
            if (!self)
                return;
            QStringList names;
            if (ok) {
                for (const auto& owner : ended->asFunction<QSet<QPair<QString, QString>>>()->getResult())
                    names.append(owner.second.isEmpty() ? owner.first
                                                        : owner.first + QStringLiteral(" (") + owner.second
                                                              + QLatin1Char(')'));
                names.sort();
            }
            self->editingAdmins = names;
            emit self->editingAdminsChanged(names);
            emit self->lockFailed(names);
        },
        false, nullptr);
    owners->runUnmanaged();
}

void LockManager::release()
{
    if (!locked)
        return;
    locked = false;
    if (resources.isEmpty())
        return;
    lockService()->releaseLocks(resources, callerContext())->runUnmanaged();
}

std::shared_ptr<sqnd::common::AsyncFunction<QMap<int, QString>>> LockManager::getLocks(db::EntityType entityType)
{
    return lockService()->getLocks(entityType, callerContext());
}

std::shared_ptr<sqnd::common::AsyncTask> LockManager::listenLocksChanged(const QList<db::EntityType>& types,
                                                                         std::function<void()> changed)
{
    auto callback = common::CallbackHolder::createCallback<void>(this, std::move(changed), this);
    return lockService()->listenLocksChanged(callback->getToken().toString(), callback, callerContext(), types, true);
}

} // namespace orvane::client

#include "moc_LockManager.cpp"
