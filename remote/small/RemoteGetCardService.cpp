#include "remote/small/RemoteGetCardService.h"

#include "remote/core/DispatchPush.h"
#include "remote/small/EntitySignalPayloads.h"
#include "remote/small/SmallRequests.h"

namespace orvane::remote {

RemoteGetCardService::RemoteGetCardService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                           std::shared_ptr<common::ServerControlService> serverControlService,
                                           std::shared_ptr<SignalClient> signalClient)
    : SmallServiceClient(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                         QStringLiteral("GetCardService"))
{
}

RemoteGetCardService::~RemoteGetCardService() = default;

#define ORVANE_REMOTE_CLIENT RemoteGetCardService
ORVANE_GET_CARD_METHODS(ORVANE_DEFINE_RESULT_METHOD, ORVANE_DEFINE_VOID_METHOD)
#undef ORVANE_REMOTE_CLIENT

void RemoteGetCardService::onCallbackInvoked(const QString& message)
{
    dispatchPushedCallback(*this, message,
                           {pushCallbackReadAs<common::UserDataResponse, small::PushRecord<common::UserDataResponse>>(
                               "common::UserDataResponse")});
}

} // namespace orvane::remote

#include "moc_RemoteGetCardService.cpp"
