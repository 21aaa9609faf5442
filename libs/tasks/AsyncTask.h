#pragma once

#include "libs/tasks/DelegateConnection.h"
#include "libs/tasks/ManagedTaskBehaviour.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace sqnd::common {

class AbstractTaskManager;
class AsyncTaskService;
template <typename T>
class AsyncFunction;

// One unit of asynchronous work. The task function runs on a worker of the task service;
// every continuation is delivered on the service's main thread (the GUI thread), in the
// order of registration. A task is owned by std::shared_ptr from its creation; while it runs
// the service holds it, so a started task lives until it has ended.
//
// Typed operations (asFunction, onFinishedAs) are defined in AsyncFunction.h, which this
// header brings in.
class AsyncTask : public QObject, public std::enable_shared_from_this<AsyncTask>
{
    Q_OBJECT

public:
    // Values are fixed: typed tasks store a result only in Running (3) and drop a late
    // result silently in Canceled (1), TimedOut (9) and Terminated (11), the ended states in
    // which the task function may still be under way.
    enum State : int
    {
        Created = 0,    // not started (or set up again)
        Canceled = 1,   // ended by cancel()
        Queued = 2,     // started, waiting for the main thread and a worker
        Running = 3,    // under way
        Finished = 4,   // ended normally
        Failed = 5,     // ended by an exception (or a task function that reported false)
        TimedOut = 9,   // ended by its time limit
        Terminated = 11 // ended by the library: shutdown, or the end of an enclosing sequence/parallel task
    };

    enum Priority : int
    {
        Low = -10,
        Normal = 0,
        High = 10
    };

    using TaskFunction = std::function<bool(std::shared_ptr<AsyncTask>)>;
    using Continuation = std::function<void(std::shared_ptr<AsyncTask>)>;
    using EndedContinuation = std::function<void(std::shared_ptr<AsyncTask>, bool)>;
    using ProgressContinuation = std::function<void(std::shared_ptr<AsyncTask>, int)>;

    AsyncTask(std::shared_ptr<AsyncTaskService> service, TaskFunction function);
    ~AsyncTask() override;

    // Called once by the library when it sets the task up; overrides register their own
    // steps and then call this one.
    virtual void initialize();

    // Continuations. Each returns the task itself (a typed task stays typed). The flag is
    // accepted for every registration; continuations always run on the main thread. A non-null
    // connection receives the handle through which the continuation can be detached.
    std::shared_ptr<AsyncTask> onStarted(Continuation fn, bool flag = false, DelegateConnection* connection = nullptr);
    std::shared_ptr<AsyncTask> onFinished(Continuation fn, bool flag = false, DelegateConnection* connection = nullptr);
    std::shared_ptr<AsyncTask> onFailed(Continuation fn, bool flag = false, DelegateConnection* connection = nullptr);
    std::shared_ptr<AsyncTask> onCanceled(Continuation fn, bool flag = false, DelegateConnection* connection = nullptr);
    std::shared_ptr<AsyncTask> onTerminated(Continuation fn, bool flag = false, DelegateConnection* connection = nullptr);
    std::shared_ptr<AsyncTask> onTimeout(Continuation fn, bool flag = false, DelegateConnection* connection = nullptr);
    // Runs after every end (finished, failed, cancelled, timed out, terminated); true on success.
    std::shared_ptr<AsyncTask> onEnded(EndedContinuation fn, bool flag = false, DelegateConnection* connection = nullptr);
    std::shared_ptr<AsyncTask> onProgress(ProgressContinuation fn, bool flag = false,
                                          DelegateConnection* connection = nullptr);

    // Typed continuation: calls fn with the result once the task has finished. Throws
    // "Cannot convert AsyncTask to desired AsyncFunction." when the task is not an AsyncFunction<T>.
    template <typename T>
    std::shared_ptr<AsyncFunction<T>> onFinishedAs(std::function<void(T)> fn, bool flag = false);

    // The typed handle of this task; throws "Cannot convert AsyncTask to desired AsyncFunction."
    // unless the task is exactly an AsyncFunction<T>.
    template <typename T>
    std::shared_ptr<AsyncFunction<T>> asFunction();

    // Starts the task (nothing happens while it is already under way); it can be started
    // again once it has ended.
    std::shared_ptr<AsyncTask> runUnmanaged(std::optional<Priority> priority = std::nullopt);
    // Starts the task and returns when it has ended (on the main thread: after its
    // continuations ran, processing events meanwhile). With rethrow, a stored failure is thrown.
    std::shared_ptr<AsyncTask> runSync(bool rethrow = false, std::optional<Priority> priority = std::nullopt);
    // Puts the task under the manager's policy, then starts it. A null manager only starts it.
    std::shared_ptr<AsyncTask> runManaged(AbstractTaskManager* manager, std::optional<Priority> priority = std::nullopt,
                                          ManagedTaskBehaviour behaviour = ManagedTaskBehaviour::WaitOnExit);
    // Ends a started task as Canceled; the task function, already under way, is not stopped,
    // and what it produces later is dropped.
    void cancel();
    // Ends a started task as Terminated: used at shutdown and for the steps of a composite task
    // that ended early.
    void terminate();

    // Time limit of the following runs in ms; 0 or less: none.
    std::shared_ptr<AsyncTask> setTimeout(int milliseconds);
    // Whether the service forgets the task when it ends (default) or keeps counting it
    // among its tasks until it is destroyed.
    std::shared_ptr<AsyncTask> setAutoRemove(bool autoRemove);
    // Keeps the object alive until the task ends (keepForTaskLifetime false) or for as long
    // as the task lives (true).
    std::shared_ptr<AsyncTask> addMaintainedObject(std::shared_ptr<QObject> object, bool keepForTaskLifetime = false);

    State getState() const;
    // True while started and not yet ended (Queued or Running).
    bool isRunning() const;
    int getProgress() const;
    // Reports progress; onProgress continuations receive it on the main thread.
    void setProgress(int progress);

    std::exception_ptr getStoredException() const;
    // Rethrows the stored exception; does nothing when there is none.
    void throwStoredException() const;

    std::shared_ptr<AsyncTaskService> getService() const;

protected:
    // Performs one run: the task function on a worker. Composite tasks start their steps instead
    // and end the run with completeRun.
    virtual void runCore(Priority priority);
    // Stores the state. Called with the task's lock held: an override must not call back
    // into the task, except getState.
    virtual void setState(State state);
    // Called after a run was ended from outside (cancel, time limit, termination).
    virtual void abortCore(State reason);

    // Ends run number `run` as finished (ok) or failed, keeping the exception.
    void completeRun(quint64 run, bool ok, std::exception_ptr exception);
    quint64 currentRun() const;

    // Library-internal: called on the main thread after the continuations of a run's end,
    // with the number of the run. Used by managers, composite tasks and runSync.
    DelegateConnection addEndListener(std::function<void(std::shared_ptr<AsyncTask>, quint64)> listener);

private:
    friend class AsyncTaskService;
    friend class AbstractTaskManager;
    friend class SequenceTask;
    friend class ParallelTask;

    enum class Event
    {
        Started,
        Finished,
        Failed,
        Canceled,
        Terminated,
        TimedOut,
        Ended,
        Progress,
        EndListener,
        Count
    };

    using Delegate = std::function<void(const std::shared_ptr<AsyncTask>&, quint64)>;

    struct DelegateEntry
    {
        std::shared_ptr<std::atomic<bool>> attached;
        Delegate fn;
    };

    static bool isActiveState(State state);
    static bool isEndedState(State state);

    void ensureInitialized();
    DelegateConnection addDelegate(Event event, Delegate fn);
    std::shared_ptr<AsyncTask> registerDelegate(Event event, Delegate fn, DelegateConnection* connection);
    // Runs the delegates of one event on the main thread; false when one of them threw.
    bool deliver(Event event, quint64 argument);
    void storeContinuationFailure(std::exception_ptr exception, bool failTask, quint64 run);

    void beginRun(quint64 run, Priority priority);
    void executeFunction(quint64 run);
    bool abortRun(quint64 run, State reason);
    void deliverEnd(quint64 run, State outcome);

    std::shared_ptr<AsyncTaskService> service;
    TaskFunction function;

    mutable std::mutex mutex;
    std::condition_variable stateChanged;
    std::atomic<int> state{Created};
    std::atomic<int> progress{0};
    quint64 run = 0;
    bool initialized = false;
    bool autoRemove = true;
    int timeout = 0;
    std::exception_ptr storedException;
    std::vector<std::pair<std::shared_ptr<QObject>, bool>> maintainedObjects;

    std::mutex delegatesMutex;
    std::vector<DelegateEntry> delegates[static_cast<int>(Event::Count)];
};

} // namespace sqnd::common

// The service and the typed templates complete this header, whichever of them is included first.
#include "libs/tasks/AsyncTaskService.h"
