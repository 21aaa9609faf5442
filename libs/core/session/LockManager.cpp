#include "libs/core/session/LockManager.h"

#include "libs/core/session/IAuthContext.h"
#include "libs/core/factory/ServiceKeys.h"
#include "libs/injector/resolveService.h"
#include "libs/tasks/AsyncTask.h" // before the service header: the task headers need this order
#include "libs/tasks/AsyncFunction.h"

#include <QDebug>
#include <QPointer>
#include <QUuid>

#include <stdexcept>
#include <utility>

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
    if (acquiring) {
        // The answer under way serves this call too, even when a release asked to drop it meanwhile.
        releaseWhenAcquired = false;
        return;
    }
    acquiring = true;
    releaseWhenAcquired = false;
    QPointer<LockManager> self(this);
    const Resources asked = resources;
    const auto lockService_ = lockService();
    const common::CallerContext context = callerContext();
    auto task = lockService_->acquireLocks(asked, context);
    task->onEnded(
        [self, lockService_, asked, context](std::shared_ptr<sqnd::common::AsyncTask> ended, bool ok) {
            const bool granted = ok && ended->asFunction<bool>()->getResult();
            // Granted to a manager that is gone, or told to let go meanwhile: give them back.
            if (granted && (!self || self->releaseWhenAcquired)) {
                qDebug() << "Edit locks granted after their holder let go; releasing them.";
                lockService_->releaseLocks(asked, context)->runUnmanaged();
            }
            if (!self)
                return;
            self->acquiring = false;
            const auto steps = std::exchange(self->pendingSteps, {});
            if (granted && self->releaseWhenAcquired) {
                self->releaseWhenAcquired = false;
                return;
            }
            if (!ok) {
                QString reason = QStringLiteral("The edit locks could not be acquired.");
                try {
                    ended->throwStoredException();
                } catch (const std::exception& e) {
                    reason = QString::fromUtf8(e.what());
                } catch (...) {
                }
                qWarning().noquote() << "Edit locks could not be acquired:" << reason;
                emit self->lockFailed({reason});
                return;
            }
            if (!granted) {
                self->reportRefusal();
                return;
            }
            self->locked = true;
            emit self->lockAquired();
            for (const auto& step : steps) {
                if (!self || !self->locked)
                    break;
                self->runLockedStep(step.first, step.second);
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
    if (acquiring) {
        releaseWhenAcquired = true;
        pendingSteps.clear();
    }
    if (!locked)
        return;
    locked = false;
    if (resources.isEmpty())
        return;
    lockService()->releaseLocks(resources, callerContext())->runUnmanaged();
}

void LockManager::doLockedAsync(LockedStep step, sqnd::common::AbstractTaskManager* manager)
{
    if (!step)
        throw std::invalid_argument("LockManager::doLockedAsync: no step");
    if (locked) {
        runLockedStep(step, manager);
        return;
    }
    pendingSteps.append({std::move(step), manager});
    if (resources.isEmpty()) {
        // Nothing to ask the server: the locks count as taken at once.
        locked = true;
        emit lockAquired();
        const auto steps = std::exchange(pendingSteps, {});
        for (const auto& pending : steps)
            runLockedStep(pending.first, pending.second);
        return;
    }
    releaseWhenAcquired = false;
    aquire();
}

void LockManager::runLockedStep(const LockedStep& step, sqnd::common::AbstractTaskManager* manager)
{
    std::shared_ptr<sqnd::common::AsyncTask> task;
    try {
        task = step();
    } catch (...) {
        release();
        throw;
    }
    if (!task || (!task->isRunning() && task->getState() != sqnd::common::AsyncTask::Created)) {
        release(); // nothing to wait for
        return;
    }
    QPointer<LockManager> self(this);
    task->onEnded(
        [self](std::shared_ptr<sqnd::common::AsyncTask>, bool) {
            if (self)
                self->release();
        },
        false, nullptr);
    if (task->getState() == sqnd::common::AsyncTask::Created)
        task->runManaged(manager);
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
