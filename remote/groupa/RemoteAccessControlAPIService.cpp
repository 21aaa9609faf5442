#include "remote/groupa/RemoteAccessControlAPIService.h"

#include "remote/core/DispatchPush.h"
#include "remote/core/RemoteCall.h"
#include "remote/groupa/ReplyDecoders.h"
#include "remote/groupa/AccessControlRequests.h"

namespace orvane::remote {

RemoteAccessControlAPIService::RemoteAccessControlAPIService(
    std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
    std::shared_ptr<common::ServerControlService> serverControlService, std::shared_ptr<SignalClient> signalClient)
    : RemoteServiceBase(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                        QStringLiteral("AccessControlAPIService"))
{
}

RemoteAccessControlAPIService::~RemoteAccessControlAPIService() = default;

#define ORVANE_REMOTE_CLIENT RemoteAccessControlAPIService
ORVANE_ACCESS_CONTROL_METHODS(ORVANE_DEFINE_RESULT_METHOD, ORVANE_DEFINE_VOID_METHOD)
#undef ORVANE_REMOTE_CLIENT

void RemoteAccessControlAPIService::onCallbackInvoked(const QString& message)
{
    dispatchPushedCallback(*this, message, {
        pushCallback<common::UploadRequestResult>("common::UploadRequestResult"),
    });
}

} // namespace orvane::remote

#include "moc_RemoteAccessControlAPIService.cpp"
