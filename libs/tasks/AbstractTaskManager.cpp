#include "libs/tasks/AbstractTaskManager.h"

#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"

#include <QDebug>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace sqnd::common {

struct AbstractTaskManager::State
{
    struct Entry
    {
        std::weak_ptr<AsyncTask> task;
        bool pending = true;
        ManagedTaskBehaviour behaviour = ManagedTaskBehaviour::WaitOnExit;
        std::shared_ptr<bool> ended;
        DelegateConnection listener;
    };

    AbstractTaskManager* owner = nullptr;
    std::vector<Entry> entries;
    std::weak_ptr<State> parent;
    std::shared_ptr<AsyncTaskService> service;
    bool waitsOnExit = true;
    bool finishing = false;
    bool lastPending = false;
    int exitTimeout = 30000;
};

AbstractTaskManager::AbstractTaskManager()
    : state(std::make_shared<State>())
{
    state->owner = this;
}

AbstractTaskManager::~AbstractTaskManager()
{
    state->owner = nullptr;
    for (auto& entry : state->entries)
        entry.listener.disconnect();
    state->entries.clear();
}

void AbstractTaskManager::addManagedTaskBase(std::weak_ptr<AsyncTask> weakTask, bool pending, ManagedTaskBehaviour behaviour)
{
    auto task = weakTask.lock();
    if (!task)
        return;

    // A registration counts until the end of the task's next run, or of the current one when
    // the task is already under way.
    const quint64 registeredRun = task->currentRun();
    const bool registeredActive = task->isRunning();
    auto ended = std::make_shared<bool>(false);
    std::weak_ptr<State> weakState = state;

    State::Entry entry;
    entry.task = task;
    entry.pending = pending;
    entry.behaviour = behaviour;
    entry.ended = ended;
    entry.listener = task->addEndListener([ended, weakState, registeredRun, registeredActive](std::shared_ptr<AsyncTask>,
                                                                                             quint64 endedRun) {
        if (endedRun < registeredRun || (endedRun == registeredRun && !registeredActive))
            return;
        *ended = true;
        if (auto s = weakState.lock())
            if (s->owner)
                s->owner->taskEnded();
    });
    state->entries.push_back(std::move(entry));

    if (auto parent = state->parent.lock())
        if (parent->owner)
            parent->owner->addManagedTaskBase(task, pending, behaviour);
    updatePending();
}

bool AbstractTaskManager::hasPendingManagedTask() const
{
    for (const auto& entry : state->entries)
        if (entry.pending && !*entry.ended && !entry.task.expired())
            return true;
    return false;
}

void AbstractTaskManager::taskEnded()
{
    updatePending();
}

void AbstractTaskManager::updatePending()
{
    auto& entries = state->entries;
    if (!state->finishing) {
        // Forget what has ended or gone; the listener of such an entry has nothing left to do.
        auto done = std::stable_partition(entries.begin(), entries.end(), [](const State::Entry& e) {
            return !*e.ended && !e.task.expired();
        });
        for (auto it = done; it != entries.end(); ++it)
            it->listener.disconnect();
        entries.erase(done, entries.end());
    }
    const bool now = hasPendingManagedTask();
    if (now == state->lastPending)
        return;
    state->lastPending = now;
    if (!state->finishing)
        pendingManagedTaskChanged(now);
}

void AbstractTaskManager::pendingManagedTaskChanged(bool)
{
}

void AbstractTaskManager::finishManagedTasks()
{
    if (state->finishing)
        return;
    state->finishing = true;
    auto keepState = state; // the owner may go away while events are processed
    const bool wasPending = keepState->lastPending;

    std::vector<std::shared_ptr<AsyncTask>> awaited;
    std::vector<std::shared_ptr<bool>> awaitedEnded;
    std::vector<std::shared_ptr<AsyncTask>> cancelled;
    for (const auto& entry : keepState->entries) {
        auto task = entry.task.lock();
        if (!task || *entry.ended || !task->isRunning())
            continue;
        if (keepState->waitsOnExit && entry.behaviour == ManagedTaskBehaviour::WaitOnExit) {
            awaited.push_back(task);
            awaitedEnded.push_back(entry.ended);
        } else {
            cancelled.push_back(task);
        }
    }
    for (const auto& task : cancelled)
        task->cancel();

    if (!awaited.empty()) {
        // Waiting means letting the continuations run, which needs the main thread's events.
        auto service = awaited.front()->getService();
        const bool onMainThread = service && service->getMainThread() == QThread::currentThread();
        auto allEnded = [&awaitedEnded]() {
            return std::all_of(awaitedEnded.begin(), awaitedEnded.end(), [](const std::shared_ptr<bool>& e) { return *e; });
        };
        if (onMainThread && !allEnded()) {
            QEventLoop loop;
            QTimer poll;
            QTimer limit;
            QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
                if (allEnded())
                    loop.quit();
            });
            QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
            poll.start(5);
            limit.setSingleShot(true);
            limit.start(std::max(0, keepState->exitTimeout));
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        int left = 0;
        for (std::size_t i = 0; i < awaited.size(); ++i) {
            if (*awaitedEnded[i])
                continue;
            ++left;
            awaited[i]->cancel();
        }
        if (left > 0)
            qWarning().noquote() << QStringLiteral("Task manager: %1 task(s) still running after %2 ms on exit, cancelled")
                                        .arg(left)
                                        .arg(keepState->exitTimeout);
    }

    for (auto& entry : keepState->entries)
        entry.listener.disconnect();
    keepState->entries.clear();
    keepState->finishing = false;
    keepState->lastPending = false;
    if (wasPending && keepState->owner)
        keepState->owner->pendingManagedTaskChanged(false);
}

void AbstractTaskManager::finishOnDestruction()
{
    state->owner = nullptr; // no hooks into a half-destroyed owner
    finishManagedTasks();
}

void AbstractTaskManager::setExitTimeout(int milliseconds)
{
    state->exitTimeout = milliseconds;
}

int AbstractTaskManager::getExitTimeout() const
{
    return state->exitTimeout;
}

std::shared_ptr<AsyncTaskService> AbstractTaskManager::getTaskService() const
{
    return state->service;
}

void AbstractTaskManager::setTaskService(std::shared_ptr<AsyncTaskService> service)
{
    state->service = std::move(service);
}

void AbstractTaskManager::setParentManager(AbstractTaskManager* parent)
{
    state->parent = parent ? std::weak_ptr<State>(parent->state) : std::weak_ptr<State>();
}

void AbstractTaskManager::setWaitsOnExit(bool waits)
{
    state->waitsOnExit = waits;
}

} // namespace sqnd::common
