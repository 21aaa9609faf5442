#pragma once

#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"

#include <QDebug>
#include <QMessageLogger>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace sqnd::common {

namespace details {
inline const char* const kCannotConvertText = "Cannot convert AsyncTask to desired AsyncFunction.";
inline const char* const kResultOnlyWhileRunningText = "Result can only be set while task is running.";
inline const char* const kNoResultText = "Task finished without providing a result.";

template <typename T>
struct TypeIdentity
{
    using type = T;
};
} // namespace details

// A task that carries one result of type T, stored by the task function with setResult and
// read by continuations with getResult once the task has finished.
template <typename T>
class AsyncFunction : public AsyncTask
{
public:
    AsyncFunction(std::shared_ptr<AsyncTaskService> service, TaskFunction function)
        : AsyncTask(std::move(service), std::move(function))
    {
    }

    ~AsyncFunction() override = default;

    // Clears the result flag at every start, before the task function runs.
    void initialize() override
    {
        AsyncFunction* self = this;
        onStarted([self](std::shared_ptr<AsyncTask>) { self->hasResult = false; }, false, nullptr);
        AsyncTask::initialize();
    }

    // Stores the result while the task runs; a late result of a cancelled, timed-out or
    // terminated task is dropped silently.
    void setResult(T value)
    {
        const State current = getState();
        if (current == Running) {
            result = std::move(value);
            hasResult = true;
            QMessageLogger().debug().noquote()
                << QStringLiteral("Task's ( %1 ) result set.").arg(reinterpret_cast<qint64>(static_cast<const void*>(this)));
            return;
        }
        if (current == Canceled || current == TimedOut || current == Terminated)
            return;
        throw std::runtime_error(details::kResultOnlyWhileRunningText);
    }

    T getResult() const
    {
        if (!hasResult)
            throw std::runtime_error(details::kNoResultText);
        return result;
    }

private:
    T result{};
    bool hasResult = false;
};

template <typename T>
std::shared_ptr<AsyncFunction<T>> AsyncTask::asFunction()
{
    auto typed = std::dynamic_pointer_cast<AsyncFunction<T>>(shared_from_this());
    if (!typed)
        throw std::runtime_error(details::kCannotConvertText);
    return typed;
}

template <typename T>
std::shared_ptr<AsyncFunction<T>> AsyncTask::onFinishedAs(std::function<void(T)> fn, bool flag)
{
    auto step = [fn = std::move(fn)](std::shared_ptr<AsyncTask> task) {
        const T value = task->asFunction<T>()->getResult();
        if (fn)
            fn(value);
    };
    auto typed = std::dynamic_pointer_cast<AsyncFunction<T>>(onFinished(std::move(step), flag, nullptr));
    if (!typed)
        throw std::runtime_error(details::kCannotConvertText);
    return typed;
}

template <typename T>
std::shared_ptr<AsyncFunction<T>> AsyncTaskService::createFunction(std::function<bool(std::shared_ptr<AsyncFunction<T>>)> body)
{
    AsyncTask::TaskFunction function = [body](std::shared_ptr<AsyncTask> task) -> bool {
        return body(task->asFunction<T>());
    };
    auto task = std::make_shared<AsyncFunction<T>>(shared_from_this(), std::move(function));
    addTask(task);
    return task;
}

template <typename T>
std::shared_ptr<AsyncFunction<T>> AsyncTaskService::createFunction(std::function<void(std::shared_ptr<AsyncFunction<T>>)> body)
{
    return createFunction<T>(std::function<bool(std::shared_ptr<AsyncFunction<T>>)>(
        [body](std::shared_ptr<AsyncFunction<T>> task) -> bool {
            body(task);
            return true;
        }));
}

template <typename T, typename F, typename>
std::shared_ptr<AsyncFunction<T>> AsyncTaskService::createFunction(F&& body)
{
    using Result = std::invoke_result_t<std::decay_t<F>&, std::shared_ptr<AsyncFunction<T>>>;
    if constexpr (std::is_same<Result, bool>::value)
        return createFunction<T>(std::function<bool(std::shared_ptr<AsyncFunction<T>>)>(std::forward<F>(body)));
    else
        return createFunction<T>(std::function<void(std::shared_ptr<AsyncFunction<T>>)>(std::forward<F>(body)));
}

// Attaches a continuation on the typed result (called only when the task finished) and hands
// the typed task back. A finished task without a result makes the continuation step throw
// "Task finished without providing a result." (stored in the task; fn is not called).
template <typename T>
std::shared_ptr<AsyncFunction<T>> continueAsAsyncFunction(AsyncFunction<T>* task,
                                                          typename details::TypeIdentity<std::function<void(T)>>::type continuation,
                                                          bool flag = false)
{
    if (!task)
        throw std::runtime_error(details::kCannotConvertText);
    auto wrapper = [continuation = std::move(continuation)](std::shared_ptr<AsyncTask> finished) {
        const T value = finished->asFunction<T>()->getResult();
        if (continuation)
            continuation(value);
    };
    auto typed = std::dynamic_pointer_cast<AsyncFunction<T>>(task->onFinished(std::move(wrapper), flag, nullptr));
    if (!typed)
        throw std::runtime_error(details::kCannotConvertText);
    return typed;
}

template <typename T>
std::shared_ptr<AsyncFunction<T>> continueAsAsyncFunction(const std::shared_ptr<AsyncFunction<T>>& task,
                                                          typename details::TypeIdentity<std::function<void(T)>>::type continuation,
                                                          bool flag = false)
{
    return continueAsAsyncFunction<T>(task.get(), std::move(continuation), flag);
}

} // namespace sqnd::common
