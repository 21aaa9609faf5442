#include "remote/groupu/RemoteUploadFileService.h"

#include "remote/core/DispatchPush.h"
#include "remote/groupu/GroupUCallDefinitions.h"
#include "remote/groupu/UploadFileRequests.h"

namespace orvane::remote {

RemoteUploadFileService::RemoteUploadFileService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                   std::shared_ptr<common::ServerControlService> serverControlService,
                   std::shared_ptr<SignalClient> signalClient)
    : RemoteServiceBase(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                        QStringLiteral("UploadFileService"))
{
}

RemoteUploadFileService::~RemoteUploadFileService() = default;

#define ORVANE_REMOTE_CLIENT RemoteUploadFileService
ORVANE_UPLOAD_FILE_METHODS(ORVANE_GU_DEFINE_RESULT_METHOD, ORVANE_DEFINE_VOID_METHOD)
#undef ORVANE_REMOTE_CLIENT

void RemoteUploadFileService::onSignalReceived(const QString& message)
{
    dispatchPushedSignal(*this, message, {});
}

void RemoteUploadFileService::onCallbackInvoked(const QString& message)
{
    dispatchPushedCallback(*this, message, {});
}

} // namespace orvane::remote

#include "moc_RemoteUploadFileService.cpp"
