#pragma once

#include "libs/tasks/ManagedTaskBehaviour.h"

#include <memory>

namespace sqnd::common {

class AsyncTask;
class AsyncTaskService;

// Keeps the tasks of one screen (weakly) and applies its exit policy when the screen closes:
// awaited tasks are waited for, at most the exit timeout, processing events so that their
// continuations run; everything else is cancelled. Used on the main thread.
//
// A screen should call finishManagedTasks() while it is still whole (when it closes); the
// destructors of the task managers do it as a last resort.
class AbstractTaskManager
{
public:
    AbstractTaskManager();
    virtual ~AbstractTaskManager();

    AbstractTaskManager(const AbstractTaskManager&) = delete;
    AbstractTaskManager& operator=(const AbstractTaskManager&) = delete;

    // Puts a task under this manager's policy. `pending` makes it count for
    // hasPendingManagedTask until its next run ends.
    void addManagedTaskBase(std::weak_ptr<AsyncTask> task, bool pending, ManagedTaskBehaviour behaviour);
    bool hasPendingManagedTask() const;

    // Applies the exit policy now; later tasks are managed again.
    void finishManagedTasks();

    // Bound of the wait on exit, in ms (default 30000).
    void setExitTimeout(int milliseconds);
    int getExitTimeout() const;

    std::shared_ptr<AsyncTaskService> getTaskService() const;

protected:
    // Called when hasPendingManagedTask changes (not while the manager is finishing).
    virtual void pendingManagedTaskChanged(bool hasPending);

    void setTaskService(std::shared_ptr<AsyncTaskService> service);
    void setParentManager(AbstractTaskManager* parent);
    void setWaitsOnExit(bool waits);
    // Applies the exit policy and detaches from every task; called by the destructors of the
    // concrete managers, while their policy is still known.
    void finishOnDestruction();

private:
    struct State;
    void taskEnded();
    void updatePending();

    std::shared_ptr<State> state;
};

} // namespace sqnd::common
