#pragma once

#include "libs/common/APIException.h"
#include "libs/common/Callback.h"
#include "libs/remote/RemoteServiceBase.h"
#include "libs/tasks/AsyncTask.h" // before the service header: the task headers need this order
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTaskService.h"
#include "remote/core/RemoteCall.h"
#include "remote/core/RemoteEnvelopeCall.h"
#include "remote/core/RequestRow.h"

#include <QString>

#include <memory>

namespace orvane::remote {

namespace small_detail {

// The name the dispatch handlers log: an overload's "_1"/"_2" suffix is the wire's business only.
QString loggedMethodName(const QString& sentName);

} // namespace small_detail

// Base of the clients of the entity-signal, e-mail, venue-admission, database-control,
// card-reader and resource-lock services: one remote call per interface method, built from a
// request row (its members in body order, its wire names and its log discretion) by the common
// remote-call mechanism.
class SmallServiceClient : public RemoteServiceBase
{
public:
    using RemoteServiceBase::RemoteServiceBase;

protected:
    // A call without a result.
    template<class Row>
    std::shared_ptr<sqnd::common::AsyncTask> voidCall(Row row)
    {
        return makeConvertedCall<void, void>(this, small_detail::loggedMethodName(QLatin1String(Row::methodName)),
                                             std::move(row), remote_call_detail::KeepReply());
    }

    // A call whose task carries the reply's data as its result.
    template<class T, class Row>
    std::shared_ptr<sqnd::common::AsyncFunction<T>> typedCall(Row row)
    {
        return convertedCall<T, T>(std::move(row), remote_call_detail::KeepReply());
    }

    // A call whose reply data is read in its wire form W and handed over converted to T.
    template<class T, class W, class Row, class Convert>
    std::shared_ptr<sqnd::common::AsyncFunction<T>> convertedCall(Row row, Convert convert)
    {
        return makeConvertedCall<T, W>(this, small_detail::loggedMethodName(QLatin1String(Row::methodName)),
                                       std::move(row), std::move(convert));
    }

    // The operations the server offers to its own side only: refused before anything exists.
    [[noreturn]] static void throwNotSupported();
};

} // namespace orvane::remote
