#pragma once

#include "libs/common/Callback.h"
#include "libs/remote/RemoteServiceBase.h"
#include "remote/core/FromJson.h"
#include "remote/core/PushMessage.h"
#include "remote/core/RemoteCall.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// The push handlers of a service client: a pushed signal is re-emitted on the client's carrier,
// a pushed callback payload goes to the callback registered under its token. Each client names
// its signals and callback payload types in two small tables.
namespace orvane::remote {

// A signal the client knows: its name and the emission of its carrier signal from the message.
struct PushSignalRow
{
    QString name;
    std::function<void(const QString& message)> emitFrom;
};

// A callback payload type the client delivers: the type name compared with "typeInfo" (none for
// the payload-less row) and the delivery of the message to the registered callback.
struct PushCallbackRow
{
    std::optional<QString> typeName;
    std::function<void(RemoteServiceBase& proxy, const QString& message)> deliver;
};

// A signal whose "params" are read as Params and handed to emitSignal(const Params&).
template<class Params, class Emit>
PushSignalRow pushSignal(const char* name, Emit emitSignal)
{
    return {QLatin1String(name), [emitSignal](const QString& message) {
                const auto record = fromJson<PushMessage<Params>>(message, QStringLiteral("signal"));
                emitSignal(record.params);
            }};
}

namespace push_detail {

// The callback registered under the token, if it takes this payload type; looked up under the
// registry's lock, which is released before anything is delivered.
template<class Payload>
std::shared_ptr<common::Callback<Payload>> findRegisteredCallback(RemoteServiceBase& proxy, const QUuid& token)
{
    std::lock_guard<std::mutex> lock(RemoteCallAccess::callbackMutexOf(proxy));
    return std::dynamic_pointer_cast<common::Callback<Payload>>(RemoteCallAccess::callbacksOf(proxy).value(token));
}

} // namespace push_detail

// A callback payload of type Payload read as Record, a record with the token in "signalName" and
// the payload in "params".
template<class Payload, class Record>
PushCallbackRow pushCallbackReadAs(const char* typeName)
{
    return {QLatin1String(typeName), [](RemoteServiceBase& proxy, const QString& message) {
                const auto record = fromJson<Record>(message, QStringLiteral("callback"));
                const auto callback = push_detail::findRegisteredCallback<Payload>(proxy, QUuid(record.signalName));
                // Waits until the function has run in the thread of the callback's context.
                if (callback)
                    callback->call(record.params, false);
            }};
}

// A callback payload of type Payload ("params"); Payload void makes the payload-less row.
template<class Payload>
PushCallbackRow pushCallback(const char* typeName)
{
    if constexpr (std::is_void_v<Payload>) {
        return {std::nullopt, [](RemoteServiceBase& proxy, const QString& message) {
                    const auto record = fromJson<PushMessageHeader>(message, QStringLiteral("callback"));
                    const auto callback = push_detail::findRegisteredCallback<void>(proxy, QUuid(record.signalName));
                    if (callback)
                        callback->call(false);
                }};
    } else {
        return pushCallbackReadAs<Payload, PushMessage<Payload>>(typeName);
    }
}

// The bodies of onSignalReceived and onCallbackInvoked; they let no exception out.
void dispatchPushedSignal(RemoteServiceBase& proxy, const QString& message, const QList<PushSignalRow>& rows);
void dispatchPushedCallback(RemoteServiceBase& proxy, const QString& message, const QList<PushCallbackRow>& rows);

} // namespace orvane::remote
