#include "libs/tasks/AsyncTask.h"

#include "libs/tasks/AbstractTaskManager.h"
#include "libs/tasks/AsyncTaskService.h"

#include <QDebug>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <stdexcept>

namespace sqnd::common {

namespace taskdetails {
QString describeException(const std::exception_ptr& exception)
{
    try {
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
    return QString();
}
} // namespace taskdetails

AsyncTask::AsyncTask(std::shared_ptr<AsyncTaskService> service, TaskFunction function)
    : service(std::move(service))
    , function(std::move(function))
{
}

AsyncTask::~AsyncTask()
{
    if (service)
        service->removeTask(this);
}

void AsyncTask::initialize()
{
}

void AsyncTask::ensureInitialized()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (initialized)
            return;
        initialized = true;
    }
    initialize();
}

bool AsyncTask::isActiveState(State state)
{
    return state == Queued || state == Running;
}

bool AsyncTask::isEndedState(State state)
{
    return state != Created && !isActiveState(state);
}

DelegateConnection AsyncTask::addDelegate(Event event, Delegate fn)
{
    auto attached = std::make_shared<std::atomic<bool>>(true);
    {
        std::lock_guard<std::mutex> lock(delegatesMutex);
        auto& list = delegates[static_cast<int>(event)];
        // Detached entries are dropped here rather than while a delivery walks the list.
        list.erase(std::remove_if(list.begin(), list.end(), [](const DelegateEntry& e) { return !e.attached->load(); }),
                   list.end());
        list.push_back(DelegateEntry{attached, std::move(fn)});
    }
    std::weak_ptr<std::atomic<bool>> weak = attached;
    return DelegateConnection([weak]() {
        if (auto flag = weak.lock())
            flag->store(false);
    });
}

std::shared_ptr<AsyncTask> AsyncTask::registerDelegate(Event event, Delegate fn, DelegateConnection* connection)
{
    DelegateConnection handle = addDelegate(event, std::move(fn));
    if (connection)
        *connection = handle;
    return shared_from_this();
}

std::shared_ptr<AsyncTask> AsyncTask::onStarted(Continuation fn, bool, DelegateConnection* connection)
{
    return registerDelegate(Event::Started, [fn](const std::shared_ptr<AsyncTask>& t, quint64) { fn(t); }, connection);
}

std::shared_ptr<AsyncTask> AsyncTask::onFinished(Continuation fn, bool, DelegateConnection* connection)
{
    return registerDelegate(Event::Finished, [fn](const std::shared_ptr<AsyncTask>& t, quint64) { fn(t); }, connection);
}

std::shared_ptr<AsyncTask> AsyncTask::onFailed(Continuation fn, bool, DelegateConnection* connection)
{
    return registerDelegate(Event::Failed, [fn](const std::shared_ptr<AsyncTask>& t, quint64) { fn(t); }, connection);
}

std::shared_ptr<AsyncTask> AsyncTask::onCanceled(Continuation fn, bool, DelegateConnection* connection)
{
    return registerDelegate(Event::Canceled, [fn](const std::shared_ptr<AsyncTask>& t, quint64) { fn(t); }, connection);
}

std::shared_ptr<AsyncTask> AsyncTask::onTerminated(Continuation fn, bool, DelegateConnection* connection)
{
    return registerDelegate(Event::Terminated, [fn](const std::shared_ptr<AsyncTask>& t, quint64) { fn(t); }, connection);
}

std::shared_ptr<AsyncTask> AsyncTask::onTimeout(Continuation fn, bool, DelegateConnection* connection)
{
    return registerDelegate(Event::TimedOut, [fn](const std::shared_ptr<AsyncTask>& t, quint64) { fn(t); }, connection);
}

std::shared_ptr<AsyncTask> AsyncTask::onEnded(EndedContinuation fn, bool, DelegateConnection* connection)
{
    return registerDelegate(
        Event::Ended, [fn](const std::shared_ptr<AsyncTask>& t, quint64 success) { fn(t, success != 0); }, connection);
}

std::shared_ptr<AsyncTask> AsyncTask::onProgress(ProgressContinuation fn, bool, DelegateConnection* connection)
{
    return registerDelegate(
        Event::Progress, [fn](const std::shared_ptr<AsyncTask>& t, quint64 value) { fn(t, static_cast<int>(value)); },
        connection);
}

DelegateConnection AsyncTask::addEndListener(std::function<void(std::shared_ptr<AsyncTask>, quint64)> listener)
{
    return addDelegate(Event::EndListener,
                       [listener](const std::shared_ptr<AsyncTask>& t, quint64 runNumber) { listener(t, runNumber); });
}

bool AsyncTask::deliver(Event event, quint64 argument)
{
    std::vector<DelegateEntry> entries;
    {
        std::lock_guard<std::mutex> lock(delegatesMutex);
        entries = delegates[static_cast<int>(event)];
    }
    auto self = shared_from_this();
    bool allRan = true;
    for (const auto& entry : entries) {
        if (!entry.attached->load())
            continue;
        try {
            entry.fn(self, argument);
        } catch (...) {
            allRan = false;
            const auto exception = std::current_exception();
            qWarning().noquote() << QStringLiteral("Task continuation failed:") << taskdetails::describeException(exception);
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (!storedException || event == Event::Finished)
                    storedException = exception;
            }
            // A failing finished step fails the task; the remaining finished steps are skipped.
            if (event == Event::Finished)
                return false;
        }
    }
    return allRan;
}

std::shared_ptr<AsyncTask> AsyncTask::runUnmanaged(std::optional<Priority> priority)
{
    auto self = shared_from_this();
    if (!service)
        throw std::logic_error("Task has no task service.");
    ensureInitialized();
    quint64 thisRun = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (isActiveState(getState()))
            return self;
        thisRun = ++run;
        storedException = nullptr;
        progress = 0;
        setState(Queued);
    }
    stateChanged.notify_all();
    service->taskStarted(self);
    const Priority p = priority.value_or(Normal);
    service->postToMainThread([self, thisRun, p]() { self->beginRun(thisRun, p); });
    return self;
}

void AsyncTask::beginRun(quint64 thisRun, Priority priority)
{
    int limit = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (thisRun != run || getState() != Queued)
            return;
        setState(Running);
        limit = timeout;
    }
    stateChanged.notify_all();
    if (limit > 0) {
        std::weak_ptr<AsyncTask> weak = shared_from_this();
        QTimer::singleShot(limit, service->dispatcher, [weak, thisRun]() {
            if (auto task = weak.lock())
                task->abortRun(thisRun, TimedOut);
        });
    }
    // Start steps run before the task function and see the task running.
    deliver(Event::Started, 0);
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (thisRun != run || getState() != Running)
            return;
    }
    runCore(priority);
}

void AsyncTask::runCore(Priority priority)
{
    auto self = shared_from_this();
    const quint64 thisRun = currentRun();
    service->startOnWorker([self, thisRun]() { self->executeFunction(thisRun); }, static_cast<int>(priority));
}

void AsyncTask::executeFunction(quint64 thisRun)
{
    bool ok = true;
    std::exception_ptr exception;
    try {
        if (function)
            ok = function(shared_from_this());
    } catch (...) {
        ok = false;
        exception = std::current_exception();
    }
    if (!ok && !exception)
        exception = std::make_exception_ptr(std::runtime_error("Task function reported a failure."));
    completeRun(thisRun, ok, exception);
}

void AsyncTask::completeRun(quint64 thisRun, bool ok, std::exception_ptr exception)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (thisRun != run || getState() != Running)
            return;
        storedException = ok ? nullptr : exception;
        setState(ok ? Finished : Failed);
    }
    stateChanged.notify_all();
    auto self = shared_from_this();
    const State outcome = ok ? Finished : Failed;
    service->postToMainThread([self, thisRun, outcome]() { self->deliverEnd(thisRun, outcome); });
}

bool AsyncTask::abortRun(quint64 thisRun, State reason)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (thisRun != run || !isActiveState(getState()))
            return false;
        setState(reason);
    }
    stateChanged.notify_all();
    auto self = shared_from_this();
    // Composite tasks keep their steps on the main thread.
    if (service->isOnMainThread())
        abortCore(reason);
    else
        service->postToMainThread([self, reason]() { self->abortCore(reason); });
    service->postToMainThread([self, thisRun, reason]() { self->deliverEnd(thisRun, reason); });
    return true;
}

void AsyncTask::abortCore(State)
{
}

void AsyncTask::deliverEnd(quint64 thisRun, State outcome)
{
    bool success = false;
    switch (outcome) {
    case Finished:
        success = deliver(Event::Finished, 0);
        if (!success) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (thisRun == run && getState() == Finished)
                    setState(Failed);
            }
            stateChanged.notify_all();
            deliver(Event::Failed, 0);
        }
        break;
    case Failed:
        qDebug().noquote() << QStringLiteral("Task failed:") << taskdetails::describeException(getStoredException());
        deliver(Event::Failed, 0);
        break;
    case Canceled:
        deliver(Event::Canceled, 0);
        break;
    case TimedOut:
        deliver(Event::TimedOut, 0);
        break;
    case Terminated:
        deliver(Event::Terminated, 0);
        break;
    default:
        break;
    }
    deliver(Event::Ended, success ? 1 : 0);
    deliver(Event::EndListener, thisRun);

    std::vector<std::pair<std::shared_ptr<QObject>, bool>> released;
    bool remove = true;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (thisRun != run)
            return;
        auto keep = std::partition(maintainedObjects.begin(), maintainedObjects.end(),
                                   [](const std::pair<std::shared_ptr<QObject>, bool>& entry) { return entry.second; });
        released.assign(std::make_move_iterator(keep), std::make_move_iterator(maintainedObjects.end()));
        maintainedObjects.erase(keep, maintainedObjects.end());
        remove = autoRemove;
    }
    released.clear(); // outside the lock: deleters may run arbitrary code
    service->taskEnded(shared_from_this(), remove);
}

std::shared_ptr<AsyncTask> AsyncTask::runSync(bool rethrow, std::optional<Priority> priority)
{
    auto self = shared_from_this();
    if (service && service->isOnMainThread()) {
        QEventLoop loop;
        bool settled = false;
        quint64 awaited = 0;
        DelegateConnection listener = addEndListener([&](std::shared_ptr<AsyncTask>, quint64 ended) {
            if (ended == awaited) {
                settled = true;
                loop.quit();
            }
        });
        runUnmanaged(priority);
        awaited = currentRun();
        if (!settled)
            loop.exec();
        listener.disconnect();
    } else {
        runUnmanaged(priority);
        std::unique_lock<std::mutex> lock(mutex);
        const quint64 awaited = run;
        stateChanged.wait(lock, [&]() { return run != awaited || !isActiveState(getState()); });
    }
    if (rethrow && getState() != Finished)
        throwStoredException();
    return self;
}

std::shared_ptr<AsyncTask> AsyncTask::runManaged(AbstractTaskManager* manager, std::optional<Priority> priority,
                                                 ManagedTaskBehaviour behaviour)
{
    if (manager)
        manager->addManagedTaskBase(weak_from_this(), true, behaviour);
    return runUnmanaged(priority);
}

void AsyncTask::cancel()
{
    abortRun(currentRun(), Canceled);
}

void AsyncTask::terminate()
{
    abortRun(currentRun(), Terminated);
}

std::shared_ptr<AsyncTask> AsyncTask::setTimeout(int milliseconds)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        timeout = milliseconds;
    }
    return shared_from_this();
}

std::shared_ptr<AsyncTask> AsyncTask::setAutoRemove(bool value)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        autoRemove = value;
    }
    return shared_from_this();
}

std::shared_ptr<AsyncTask> AsyncTask::addMaintainedObject(std::shared_ptr<QObject> object, bool keepForTaskLifetime)
{
    if (object) {
        std::lock_guard<std::mutex> lock(mutex);
        maintainedObjects.emplace_back(std::move(object), keepForTaskLifetime);
    }
    return shared_from_this();
}

AsyncTask::State AsyncTask::getState() const
{
    return static_cast<State>(state.load());
}

bool AsyncTask::isRunning() const
{
    return isActiveState(getState());
}

int AsyncTask::getProgress() const
{
    return progress.load();
}

void AsyncTask::setProgress(int value)
{
    progress = value;
    if (!service)
        return;
    auto self = shared_from_this();
    service->postToMainThread([self, value]() { self->deliver(Event::Progress, static_cast<quint64>(value)); });
}

std::exception_ptr AsyncTask::getStoredException() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return storedException;
}

void AsyncTask::throwStoredException() const
{
    const auto exception = getStoredException();
    if (exception)
        std::rethrow_exception(exception);
}

std::shared_ptr<AsyncTaskService> AsyncTask::getService() const
{
    return service;
}

void AsyncTask::setState(State value)
{
    state = value;
}

quint64 AsyncTask::currentRun() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return run;
}

} // namespace sqnd::common

#include "moc_AsyncTask.cpp"
