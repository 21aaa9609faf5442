#pragma once

#include "libs/common/APIException.h"
#include "libs/common/Callback.h"
#include "libs/common/RequestCanceledException.h"
#include "libs/remote/RemoteServiceBase.h"
#include "libs/tasks/AsyncTask.h" // before the service header: the task headers need this order
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTaskService.h"
#include "remote/core/RemoteEnvelopeCall.h"
#include "remote/groupa/RequestRow.h"
#include "remote/core/RequestIdHolder.h"

#include <QDebug>
#include <QString>
#include <QUuid>

#include <memory>
#include <mutex>
#include <type_traits>

namespace orvane::remote {

namespace small_detail {

template<class T>
struct IsCallbackPointer : std::false_type
{
};
template<class P>
struct IsCallbackPointer<std::shared_ptr<common::Callback<P>>> : std::true_type
{
};

// The name the dispatch handlers log: an overload's "_1"/"_2" suffix is the wire's business only.
QString loggedMethodName(const QString& sentName);

} // namespace small_detail

// Base of the clients of the entity-signal, e-mail, venue-admission, database-control,
// card-reader and resource-lock services: one remote call per interface method, built from a
// request row (its members in body order, its wire names and its log discretion).
//
// An interface method returns the call's task unstarted; when it runs, the body registers the
// row's callbacks, takes the pending-task lock, logs its start, sends the row and sets the typed
// result. A cancelled request ends the body quietly; every other failure fails the task.
class SmallServiceClient : public RemoteServiceBase
{
public:
    using RemoteServiceBase::RemoteServiceBase;

protected:
    // A call without a result.
    template<class Row>
    std::shared_ptr<sqnd::common::AsyncTask> voidCall(Row row)
    {
        std::weak_ptr<RemoteServiceBase> self = shared_from_this();
        auto holder = std::make_shared<RequestIdHolder>();
        SmallServiceClient* client = this;
        auto task = taskService->createTask([row, self, holder, client](std::shared_ptr<sqnd::common::AsyncTask> task) {
            client->runBody<void>(row, self, holder, task, [](const Envelope<void>&) {});
        });
        return attachDispatchHandlers(task, holder, QString::fromLatin1(Row::methodName));
    }

    // A call whose task carries the reply's data as its result.
    template<class T, class Row>
    std::shared_ptr<sqnd::common::AsyncFunction<T>> typedCall(Row row)
    {
        return convertedCall<T, T>(std::move(row), [](T value) { return value; });
    }

    // A call whose reply data is read in its wire form W and handed over converted to T.
    template<class T, class W, class Row, class Convert>
    std::shared_ptr<sqnd::common::AsyncFunction<T>> convertedCall(Row row, Convert convert)
    {
        std::weak_ptr<RemoteServiceBase> self = shared_from_this();
        auto holder = std::make_shared<RequestIdHolder>();
        SmallServiceClient* client = this;
        std::function<void(std::shared_ptr<sqnd::common::AsyncFunction<T>>)> body =
            [row, self, holder, client, convert](std::shared_ptr<sqnd::common::AsyncFunction<T>> task) {
                client->runBody<W>(row, self, holder, task, [task, &convert](const Envelope<W>& envelope) {
                    task->setResult(convert(envelope.data));
                });
            };
        auto task = taskService->createFunction<T>(std::move(body));
        return attachDispatchHandlers(task, holder, QString::fromLatin1(Row::methodName))->template asFunction<T>();
    }

    // The operations the server offers to its own side only: refused before anything exists.
    [[noreturn]] static void throwNotSupported();

    // Registers the callback under its token (replacing an earlier entry); when the callback is
    // cleaned up on this side, the server is told with "_removeCallback".
    void registerCallback(const std::shared_ptr<common::ICallback>& callback);

    // Reads a pushed callback message of payload P with `read` and runs the callback registered
    // under its token in its context's thread; a token that is unknown, or registered with
    // another payload type, drops the message.
    template<class P, class Read>
    void deliverPushedCallback(const QString& message, Read read)
    {
        const auto record = read(message);
        const QUuid token(record.signalName);
        std::shared_ptr<common::Callback<P>> callback;
        {
            std::lock_guard<std::mutex> lock(callbackMutex);
            callback = std::dynamic_pointer_cast<common::Callback<P>>(callbacks.value(token));
        }
        if (callback)
            callback->call(record.params, false);
    }

    // Logs the two debug lines of a pushed callback message; returns its name and type.
    QPair<QString, std::optional<QString>> logPushedCallback(const QString& message);

private:
    template<class T, class Row, class TaskPtr, class Store>
    void runBody(const Row& row, const std::weak_ptr<RemoteServiceBase>& self,
                 const std::shared_ptr<RequestIdHolder>& holder, const TaskPtr& task, Store store)
    {
        row.forEachMember([this](const char*, const auto& value) {
            using Member = std::decay_t<decltype(value)>;
            if constexpr (small_detail::IsCallbackPointer<Member>::value) {
                if (value)
                    registerCallback(value);
            }
        });
        PendingTaskLock lock(self, task);
        const QUuid id = lock.getId();
        holder->set(id);
        qInfo().noquote() << QStringLiteral("Starting remote call: ") + serviceName + QStringLiteral("::")
                                 + QString::fromLatin1(Row::methodName) + QStringLiteral(" - Request ID:")
                          << id;
        try {
            const QString body = encode(row);
            const auto envelope = remoteEnvelopeCall<T>(serviceName, QString::fromLatin1(Row::methodName), body,
                                                        groupa::quietRequest(Row::quiet),
                                                        groupa::quietResponse(Row::quiet), id);
            store(envelope);
        } catch (const common::RequestCanceledException&) {
            qInfo().noquote() << "Request has been canceled. Request ID:" << holder->get();
        }
        lock.setFinished();
    }

    // Cancellation, timeout and termination handlers, attached in this order.
    std::shared_ptr<sqnd::common::AsyncTask> attachDispatchHandlers(const std::shared_ptr<sqnd::common::AsyncTask>& task,
                                                                    const std::shared_ptr<RequestIdHolder>& holder,
                                                                    const QString& sentName);

    void unregisterCallback(const QUuid& token);
};

} // namespace orvane::remote
