#include "remote/groupa/RemoteAdditionalAPIService.h"

#include "remote/core/RemoteCall.h"
#include "remote/groupa/ReplyDecoders.h"
#include "remote/groupa/AdditionalRequests.h"

namespace orvane::remote {

RemoteAdditionalAPIService::RemoteAdditionalAPIService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                                       std::shared_ptr<common::ServerControlService> serverControlService,
                                                       std::shared_ptr<SignalClient> signalClient)
    : RemoteServiceBase(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                        QStringLiteral("AdditionalAPIService"))
{
}

RemoteAdditionalAPIService::~RemoteAdditionalAPIService() = default;

#define ORVANE_REMOTE_CLIENT RemoteAdditionalAPIService
ORVANE_ADDITIONAL_METHODS(ORVANE_DEFINE_RESULT_METHOD, ORVANE_DEFINE_VOID_METHOD)
#undef ORVANE_REMOTE_CLIENT

} // namespace orvane::remote

#include "moc_RemoteAdditionalAPIService.cpp"
