#pragma once

#include "libs/common/Callback.h"
#include "libs/common/DataSet.h"
#include "libs/common/RequestCanceledException.h"
#include "libs/remote/RemoteServiceBase.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"
#include "remote/core/PlainCall.h"
#include "remote/core/RemoteCallAccess.h"
#include "remote/core/RequestIdHolder.h"
#include "remote/core/RequestEncoding.h"
#include "libs/services/ServiceMethodRows.h"

#include <QMessageLogger>
#include <QString>
#include <QUuid>

#include <memory>
#include <type_traits>
#include <utility>

// The one pattern behind every remote method of a service client: the method packs its request
// row into a task, attaches the cancellation, timeout and termination handlers and returns the
// task unstarted; the task's body registers the row's callbacks, hands its data sets over, makes
// the envelope call under a pending-call guard and stores the typed result.
namespace orvane::remote {

enum class DispatchKind
{
    Cancellation,
    Timeout,
    Termination,
};

// One of the three handlers of a request task: logs "Dispatching <kind> of <service>::<method>
// - Request ID:" with the id the holder holds when it runs, then tells the base.
sqnd::common::AsyncTask::Continuation makeDispatchHandler(DispatchKind kind, std::weak_ptr<RemoteServiceBase> proxy,
                                                          std::shared_ptr<RequestIdHolder> holder,
                                                          const QString& serviceName, const QString& methodName);

// Files a callback handed to a call in the proxy's registry under its token; its cleanup then
// tells the server with "_removeCallback" (once) and drops the entry. A null callback is skipped.
void registerServerCallback(const std::shared_ptr<RemoteServiceBase>& proxy,
                            const std::shared_ptr<common::ICallback>& callback);

namespace remote_call_detail {

template<class T>
struct UnwrapMember
{
    static const T& get(const T& value) { return value; }
    using type = T;
};
template<class T>
struct UnwrapMember<request::OmittedAtDefault<T>>
{
    static const T& get(const request::OmittedAtDefault<T>& value) { return value.value; }
    using type = T;
};

template<class T>
struct IsCallbackMember : std::false_type
{
};
template<class P>
struct IsCallbackMember<std::shared_ptr<common::Callback<P>>> : std::true_type
{
};

template<class Row>
void registerRowCallbacks(const std::shared_ptr<RemoteServiceBase>& proxy, const Row& row)
{
    row.forEachMember([&proxy](const char*, const auto& member) {
        using Member = std::decay_t<decltype(member)>;
        using Value = typename UnwrapMember<Member>::type;
        if constexpr (IsCallbackMember<Value>::value)
            registerServerCallback(proxy, UnwrapMember<Member>::get(member));
    });
}

template<class Row>
void handOverRowDataSets(RemoteServiceBase& proxy, const Row& row)
{
    row.forEachMember([&proxy](const char*, const auto& member) {
        using Member = std::decay_t<decltype(member)>;
        using Value = typename UnwrapMember<Member>::type;
        if constexpr (std::is_same_v<Value, std::shared_ptr<common::DataSet>>)
            RemoteCallAccess::handOver(proxy, UnwrapMember<Member>::get(member));
    });
}

template<class Result>
using TaskOf = std::conditional_t<std::is_void_v<Result>, std::shared_ptr<sqnd::common::AsyncTask>,
                                  std::shared_ptr<sqnd::common::AsyncFunction<Result>>>;

// The reply's data handed over as the result unchanged.
struct KeepReply
{
    template<class T>
    const T& operator()(const T& data) const
    {
        return data;
    }
};

// The body of one call, run by the task on a worker: the reply is read as Wire and its data
// handed over through `convert`.
template<class Result, class Wire, class Row, class Hooks, class Convert>
void runRemoteCall(const std::weak_ptr<RemoteServiceBase>& weakProxy, const std::shared_ptr<RequestIdHolder>& holder,
                   const Row& capturedRow, const Hooks& hooks, const QString& startName, const Convert& convert,
                   TaskOf<Result> task)
{
    const std::shared_ptr<RemoteServiceBase> proxy = weakProxy.lock();
    if (!proxy)
        throw std::runtime_error("The service proxy of this call no longer exists.");

    registerRowCallbacks(proxy, capturedRow);
    handOverRowDataSets(*proxy, capturedRow);

    const Row row = capturedRow;
    RemoteServiceBase::PendingTaskLock pending(weakProxy, task);
    const QUuid requestId = pending.getId();
    holder->set(requestId);

    const auto guard = hooks.prepare(*proxy);
    (void)guard;

    const QString serviceName = QLatin1String(Row::serviceName);
    QMessageLogger().info().noquote()
        << QStringLiteral("Starting remote call: ") + serviceName + QStringLiteral("::") + startName
               + QStringLiteral(" - Request ID:")
        << requestId;

    try {
        const QString body = encode(row);
        auto envelope = RemoteCallAccess::envelopeCall<Wire>(*proxy, serviceName, QLatin1String(Row::methodName), body,
                                                             request::quietRequest(Row::quiet),
                                                             request::quietResponse(Row::quiet), requestId);
        hooks.followUp(*proxy, envelope);
        if constexpr (!std::is_void_v<Result>)
            task->setResult(convert(envelope.data));
    } catch (const common::RequestCanceledException&) {
        QMessageLogger().info().noquote() << "Request has been canceled. Request ID:" << holder->get();
    }

    hooks.closing(*proxy);
    pending.setFinished();
}

// Builds the request task of one remote method. The handlers' log texts name `dispatchName`,
// the start line `startName`; the row gives the service, the name sent, the quiet flags and the
// body. The reply is read as Wire and the task's result is convert(reply data).
template<class Result, class Wire, class Row, class Hooks, class Convert>
TaskOf<Result> buildRemoteCall(RemoteServiceBase* proxy, const QString& dispatchName, Row row, Hooks hooks,
                               const QString& startName, Convert convert)
{
    // The task and its handlers hold the proxy only weakly.
    const std::weak_ptr<RemoteServiceBase> weakProxy = proxy->shared_from_this();
    auto holder = std::make_shared<RequestIdHolder>();
    const auto taskService = RemoteCallAccess::taskServiceOf(*proxy);

    std::shared_ptr<sqnd::common::AsyncTask> task;
    if constexpr (std::is_void_v<Result>) {
        task = taskService->createTask([weakProxy, holder, row = std::move(row), hooks, startName,
                                        convert](std::shared_ptr<sqnd::common::AsyncTask> self) {
            runRemoteCall<void, Wire>(weakProxy, holder, row, hooks, startName, convert, std::move(self));
        });
    } else {
        task = taskService->template createFunction<Result>(
            [weakProxy, holder, row = std::move(row), hooks, startName,
             convert](std::shared_ptr<sqnd::common::AsyncFunction<Result>> self) {
                runRemoteCall<Result, Wire>(weakProxy, holder, row, hooks, startName, convert, std::move(self));
            });
    }

    const QString serviceName = QLatin1String(Row::serviceName);
    task = task->onCanceled(makeDispatchHandler(DispatchKind::Cancellation, weakProxy, holder, serviceName, dispatchName),
                            false, nullptr)
               ->onTimeout(makeDispatchHandler(DispatchKind::Timeout, weakProxy, holder, serviceName, dispatchName),
                           false, nullptr)
               ->onTerminated(
                   makeDispatchHandler(DispatchKind::Termination, weakProxy, holder, serviceName, dispatchName), false,
                   nullptr);
    if constexpr (std::is_void_v<Result>)
        return task;
    else
        return task->template asFunction<Result>();
}

} // namespace remote_call_detail

// The request task of one remote method whose reply data is the result. `dispatchName` is the
// interface method's name; the start line names `startName`, by default the name sent.
template<class Result, class Row, class Hooks = PlainCall>
remote_call_detail::TaskOf<Result> makeRemoteCall(RemoteServiceBase* proxy, const char* dispatchName, Row row,
                                                  Hooks hooks = Hooks(), const char* startName = nullptr)
{
    return remote_call_detail::buildRemoteCall<Result, Result>(
        proxy, QLatin1String(dispatchName), std::move(row), std::move(hooks),
        QLatin1String(startName ? startName : Row::methodName), remote_call_detail::KeepReply());
}

// The same with the reply data read in its wire form Wire and handed over as convert(data).
template<class Result, class Wire, class Row, class Convert>
remote_call_detail::TaskOf<Result> makeConvertedCall(RemoteServiceBase* proxy, const QString& dispatchName, Row row,
                                                     Convert convert)
{
    return remote_call_detail::buildRemoteCall<Result, Wire>(proxy, dispatchName, std::move(row), PlainCall(),
                                                             QLatin1String(Row::methodName), std::move(convert));
}

} // namespace orvane::remote

// Definitions of a client's table rows, expanded in its source file inside namespace
// orvane::remote with ORVANE_REMOTE_CLIENT defined as the client class:
//   #define ORVANE_REMOTE_CLIENT RemoteAdditionalAPIService
//   ORVANE_ADDITIONAL_METHODS(ORVANE_DEFINE_RESULT_METHOD, ORVANE_DEFINE_VOID_METHOD)
//   #undef ORVANE_REMOTE_CLIENT
#define ORVANE_ROWS_ASSIGN_2(Type, arg) row.arg = std::move(arg);
#define ORVANE_ROWS_ASSIGN_3(Type, arg, member) row.member = std::move(arg);
#define ORVANE_ROWS_ASSIGN(...) ORVANE_ROWS_ARG(ORVANE_ROWS_ASSIGN_2, ORVANE_ROWS_ASSIGN_3, __VA_ARGS__)

#define ORVANE_DEFINE_RESULT_METHOD(ResultType, method, WireRow, ...)                                               \
    std::shared_ptr<::sqnd::common::AsyncFunction<ResultType>> ORVANE_REMOTE_CLIENT::method(                         \
        ORVANE_ROWS_PARAMS(__VA_ARGS__))                                                                             \
    {                                                                                                                \
        WireRow row{};                                                                                               \
        ORVANE_ROWS_FOR_EACH(ORVANE_ROWS_ASSIGN, __VA_ARGS__)                                                        \
        return ::orvane::remote::makeRemoteCall<ResultType>(this, #method, std::move(row));                 \
    }
#define ORVANE_DEFINE_VOID_METHOD(method, WireRow, ...)                                                             \
    std::shared_ptr<::sqnd::common::AsyncTask> ORVANE_REMOTE_CLIENT::method(ORVANE_ROWS_PARAMS(__VA_ARGS__))        \
    {                                                                                                                \
        WireRow row{};                                                                                               \
        ORVANE_ROWS_FOR_EACH(ORVANE_ROWS_ASSIGN, __VA_ARGS__)                                                        \
        return ::orvane::remote::makeRemoteCall<void>(this, #method, std::move(row));                       \
    }
