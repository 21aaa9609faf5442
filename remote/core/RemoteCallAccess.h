#pragma once

#include "libs/common/DataSet.h"
#include "libs/common/ICallback.h"
#include "libs/remote/RemoteServiceBase.h"
#include "libs/tasks/AsyncTaskService.h"
#include "libs/tasks/DelegateConnection.h"
#include "remote/core/RemoteEnvelopeCall.h"

#include <QMap>
#include <QString>
#include <QUuid>

#include <memory>
#include <mutex>
#include <optional>

namespace orvane::remote {

// The base's call operations that the generic body needs, reached without widening the base.
struct RemoteCallAccess : RemoteServiceBase
{
    RemoteCallAccess() = delete;

    static std::shared_ptr<sqnd::common::AsyncTaskService> taskServiceOf(RemoteServiceBase& proxy)
    {
        return proxy.*(&RemoteCallAccess::taskService);
    }
    static std::shared_ptr<SignalClient> signalClientOf(RemoteServiceBase& proxy)
    {
        return proxy.*(&RemoteCallAccess::signalClient);
    }
    static std::mutex& callbackMutexOf(RemoteServiceBase& proxy) { return proxy.*(&RemoteCallAccess::callbackMutex); }
    static QMap<QUuid, std::shared_ptr<common::ICallback>>& callbacksOf(RemoteServiceBase& proxy)
    {
        return proxy.*(&RemoteCallAccess::callbacks);
    }
    static QMap<QUuid, sqnd::common::DelegateConnection>& connectionsOf(RemoteServiceBase& proxy)
    {
        return proxy.*(&RemoteCallAccess::callbackConnections);
    }
    static void handOver(RemoteServiceBase& proxy, std::shared_ptr<common::DataSet> dataSet)
    {
        (proxy.*(&RemoteCallAccess::manageDataSet))(std::move(dataSet));
    }
    static void callAndForget(RemoteServiceBase& proxy, const QString& service, const QString& method,
                              const QString& body)
    {
        (proxy.*(&RemoteCallAccess::remoteCallAndForget))(service, method, body, false, std::nullopt);
    }
    template<class T>
    static Envelope<T> envelopeCall(RemoteServiceBase& proxy, const QString& service, const QString& method,
                                    const QString& body, bool quietRequest, bool quietResponse, const QUuid& requestId)
    {
        using Call = Envelope<T> (RemoteServiceBase::*)(const QString&, const QString&, const QString&, bool, bool,
                                                        std::optional<QUuid>);
        const Call call = &RemoteCallAccess::remoteEnvelopeCall<T>;
        return (proxy.*call)(service, method, body, quietRequest, quietResponse, requestId);
    }
};

} // namespace orvane::remote
