#pragma once

#include "libs/tasks/AsyncTask.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

class QThread;
class QThreadPool;

namespace sqnd::common {

// Creates and runs tasks: task functions run on the service's own worker threads, and
// continuations are delivered to the main thread (by default the thread of the application
// object). One service per process, owned by std::shared_ptr.
class AsyncTaskService : public QObject, public std::enable_shared_from_this<AsyncTaskService>
{
    Q_OBJECT

public:
    explicit AsyncTaskService(QObject* parent = nullptr);
    ~AsyncTaskService() override;

    // A task that calls the body once with itself when it runs; not started.
    std::shared_ptr<AsyncTask> createTask(std::function<void(std::shared_ptr<AsyncTask>)> body);
    // A task that does nothing and finishes at once when run.
    std::shared_ptr<AsyncTask> createNoOpTask();
    // One task that runs the tasks one after the other; the first that does not finish ends it
    // (its exception is kept), and the later ones are not started.
    std::shared_ptr<AsyncTask> createSequence(QList<std::shared_ptr<AsyncTask>> tasks);
    // One task that runs the tasks together and ends when all have ended; it fails when one
    // of them did not finish, keeping the first failure.
    std::shared_ptr<AsyncTask> createParallel(QList<std::shared_ptr<AsyncTask>> tasks);

    // Typed tasks (defined in AsyncFunction.h): registered with the service, not started.
    template <typename T>
    std::shared_ptr<AsyncFunction<T>> createFunction(std::function<bool(std::shared_ptr<AsyncFunction<T>>)> body);
    template <typename T>
    std::shared_ptr<AsyncFunction<T>> createFunction(std::function<void(std::shared_ptr<AsyncFunction<T>>)> body);
    // Any other callable: the form is chosen by what it returns (bool or nothing).
    template <typename T, typename F,
              typename = std::enable_if_t<!std::is_same<std::decay_t<F>, std::function<bool(std::shared_ptr<AsyncFunction<T>>)>>::value
                                          && !std::is_same<std::decay_t<F>, std::function<void(std::shared_ptr<AsyncFunction<T>>)>>::value>>
    std::shared_ptr<AsyncFunction<T>> createFunction(F&& body);

    // The thread that receives continuations (called once at start-up with the GUI thread).
    void setMainThread(QThread* thread);
    QThread* getMainThread() const;

    // Bounded shutdown: waits up to `milliseconds` (processing events on the main thread) for
    // started tasks to end, then logs and terminates the ones still pending and waits a little
    // for the workers. True when nothing was left pending.
    bool shutdown(int milliseconds);

    int numberOfTasks() const;
    int numberOfRunningTasks() const;

signals:
    // Tasks known to the service, and of them the started ones that have not ended yet.
    void numberOfTasksChanged(int tasks, int runningTasks);

private:
    friend class AsyncTask;

    // Registers a new task (called by typed creation); true when it was not yet registered.
    bool addTask(std::shared_ptr<AsyncTask> task);

    void removeTask(AsyncTask* task);
    void taskStarted(const std::shared_ptr<AsyncTask>& task);
    void taskEnded(const std::shared_ptr<AsyncTask>& task, bool autoRemove);
    void postToMainThread(std::function<void()> function);
    void startOnWorker(std::function<void()> function, int priority);
    bool isOnMainThread() const;
    void scheduleCountSignal();
    void emitCounts();

    mutable std::mutex mutex;
    std::unordered_set<AsyncTask*> registered;
    std::unordered_map<AsyncTask*, std::shared_ptr<AsyncTask>> active;
    QObject* dispatcher = nullptr;
    QThreadPool* pool = nullptr;
    bool countSignalPending = false;
    int lastTasks = -1;
    int lastRunning = -1;
};

} // namespace sqnd::common

#include "libs/tasks/AsyncFunction.h"
