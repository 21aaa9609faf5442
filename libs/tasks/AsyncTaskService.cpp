#include "libs/tasks/AsyncTaskService.h"

#include "libs/tasks/ParallelTask.h"
#include "libs/tasks/SequenceTask.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

namespace sqnd::common {

namespace servicedetails {
// Marks the worker threads of a pool, so the service never waits for a pool from inside it.
thread_local const QThreadPool* currentPool = nullptr;

const char* stateName(AsyncTask::State state)
{
    switch (state) {
    case AsyncTask::Created: return "Created";
    case AsyncTask::Canceled: return "Canceled";
    case AsyncTask::Queued: return "Queued";
    case AsyncTask::Running: return "Running";
    case AsyncTask::Finished: return "Finished";
    case AsyncTask::Failed: return "Failed";
    case AsyncTask::TimedOut: return "TimedOut";
    case AsyncTask::Terminated: return "Terminated";
    }
    return "Unknown";
}
} // namespace servicedetails

AsyncTaskService::AsyncTaskService(QObject* parent)
    : QObject(parent)
    , dispatcher(new QObject)
    , pool(new QThreadPool)
{
    // Bodies of remote calls block on the network, and a body may run another task to its
    // end; a generous ceiling keeps such waits from starving the pool.
    pool->setMaxThreadCount(std::max(64, QThread::idealThreadCount() * 8));
    if (auto* app = QCoreApplication::instance())
        setMainThread(app->thread());
}

AsyncTaskService::~AsyncTaskService()
{
    pool->clear();
    if (servicedetails::currentPool == pool) {
        // The last reference went away on one of our own workers: the pool must not wait for itself.
        pool->deleteLater();
    } else if (pool->waitForDone(5000)) {
        delete pool;
    } else {
        qWarning() << "AsyncTaskService: worker threads still busy at destruction; leaving them behind";
    }
    if (dispatcher->thread() == QThread::currentThread())
        delete dispatcher;
    else
        dispatcher->deleteLater();
}

std::shared_ptr<AsyncTask> AsyncTaskService::createTask(std::function<void(std::shared_ptr<AsyncTask>)> body)
{
    auto task = std::make_shared<AsyncTask>(shared_from_this(), [body](std::shared_ptr<AsyncTask> self) -> bool {
        if (body)
            body(std::move(self));
        return true;
    });
    addTask(task);
    return task;
}

std::shared_ptr<AsyncTask> AsyncTaskService::createNoOpTask()
{
    auto task = std::make_shared<AsyncTask>(shared_from_this(), AsyncTask::TaskFunction());
    addTask(task);
    return task;
}

std::shared_ptr<AsyncTask> AsyncTaskService::createSequence(QList<std::shared_ptr<AsyncTask>> tasks)
{
    auto task = std::make_shared<SequenceTask>(shared_from_this(), std::move(tasks));
    addTask(task);
    return task;
}

std::shared_ptr<AsyncTask> AsyncTaskService::createParallel(QList<std::shared_ptr<AsyncTask>> tasks)
{
    auto task = std::make_shared<ParallelTask>(shared_from_this(), std::move(tasks));
    addTask(task);
    return task;
}

bool AsyncTaskService::addTask(std::shared_ptr<AsyncTask> task)
{
    if (!task)
        return false;
    bool added = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        added = registered.insert(task.get()).second;
    }
    if (added) {
        task->ensureInitialized();
        scheduleCountSignal();
    }
    return added;
}

void AsyncTaskService::removeTask(AsyncTask* task)
{
    bool removed = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        removed = registered.erase(task) > 0;
    }
    if (removed)
        scheduleCountSignal();
}

void AsyncTaskService::taskStarted(const std::shared_ptr<AsyncTask>& task)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        active[task.get()] = task;
        registered.insert(task.get());
    }
    scheduleCountSignal();
}

void AsyncTaskService::taskEnded(const std::shared_ptr<AsyncTask>& task, bool autoRemove)
{
    std::shared_ptr<AsyncTask> released;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto found = active.find(task.get());
        if (found != active.end()) {
            released = std::move(found->second);
            active.erase(found);
        }
        if (autoRemove)
            registered.erase(task.get());
    }
    scheduleCountSignal();
}

void AsyncTaskService::setMainThread(QThread* thread)
{
    if (!thread)
        return;
    if (dispatcher->thread() == thread)
        return;
    // Qt moves an object only from its own thread.
    if (dispatcher->thread() != QThread::currentThread()) {
        qWarning() << "AsyncTaskService: setMainThread must be called from the current main thread";
        return;
    }
    dispatcher->moveToThread(thread);
}

QThread* AsyncTaskService::getMainThread() const
{
    return dispatcher->thread();
}

bool AsyncTaskService::isOnMainThread() const
{
    return QThread::currentThread() == dispatcher->thread();
}

void AsyncTaskService::postToMainThread(std::function<void()> function)
{
    QMetaObject::invokeMethod(dispatcher, std::move(function), Qt::QueuedConnection);
}

void AsyncTaskService::startOnWorker(std::function<void()> function, int priority)
{
    QThreadPool* target = pool;
    pool->start(QRunnable::create([target, function = std::move(function)]() mutable {
                    servicedetails::currentPool = target;
                    function();
                    // Drop what the function captured (possibly the last task reference) while still marked.
                    function = nullptr;
                    servicedetails::currentPool = nullptr;
                }),
                priority);
}

void AsyncTaskService::scheduleCountSignal()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (countSignalPending)
            return;
        countSignalPending = true;
    }
    // Emitted from the main thread with the counts of that moment, so receivers see them in order.
    std::weak_ptr<AsyncTaskService> weak = weak_from_this();
    QMetaObject::invokeMethod(
        dispatcher,
        [weak]() {
            if (auto service = weak.lock())
                service->emitCounts();
        },
        Qt::QueuedConnection);
}

void AsyncTaskService::emitCounts()
{
    int tasks = 0;
    int running = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        countSignalPending = false;
        tasks = static_cast<int>(registered.size());
        running = static_cast<int>(active.size());
        if (tasks == lastTasks && running == lastRunning)
            return;
        lastTasks = tasks;
        lastRunning = running;
    }
    emit numberOfTasksChanged(tasks, running);
}

int AsyncTaskService::numberOfTasks() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return static_cast<int>(registered.size());
}

int AsyncTaskService::numberOfRunningTasks() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return static_cast<int>(active.size());
}

bool AsyncTaskService::shutdown(int milliseconds)
{
    QDeadlineTimer deadline(std::max(0, milliseconds));
    const bool onMain = isOnMainThread();
    while (numberOfRunningTasks() > 0 && !deadline.hasExpired()) {
        if (onMain)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    std::vector<std::shared_ptr<AsyncTask>> pending;
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& entry : active)
            pending.push_back(entry.second);
    }
    if (pending.empty())
        return true;
    qWarning().noquote() << QStringLiteral("AsyncTaskService: %1 task(s) still pending at shutdown, terminating them")
                                .arg(pending.size());
    for (const auto& task : pending) {
        qWarning().noquote() << QStringLiteral("AsyncTaskService: pending task %1 (%2) in state %3")
                                    .arg(reinterpret_cast<qint64>(static_cast<const void*>(task.get())))
                                    .arg(QString::fromLatin1(task->metaObject()->className()))
                                    .arg(QString::fromLatin1(servicedetails::stateName(task->getState())));
        task->terminate();
    }
    // Let the termination handlers run (they stop requests in flight), then give the workers a moment.
    if (onMain) {
        QDeadlineTimer grace(1000);
        while (numberOfRunningTasks() > 0 && !grace.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
    }
    if (servicedetails::currentPool != pool)
        pool->waitForDone(1000);
    return false;
}

} // namespace sqnd::common

#include "moc_AsyncTaskService.cpp"
