#include "remote/groupu/RemoteUploadAPIService.h"

#include "remote/core/DispatchPush.h"
#include "remote/groupu/GroupUCallDefinitions.h"
#include "remote/groupu/UploadPushParams.h"
#include "remote/groupu/UploadRequests.h"

namespace orvane::remote {

RemoteUploadAPIService::RemoteUploadAPIService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                               std::shared_ptr<common::ServerControlService> serverControlService,
                                               std::shared_ptr<SignalClient> signalClient)
    : RemoteServiceBase(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                        QStringLiteral("UploadAPIService"))
{
}

RemoteUploadAPIService::~RemoteUploadAPIService() = default;

#define ORVANE_REMOTE_CLIENT RemoteUploadAPIService
ORVANE_UPLOAD_METHODS(ORVANE_GU_DEFINE_RESULT_METHOD, ORVANE_DEFINE_VOID_METHOD)
#undef ORVANE_REMOTE_CLIENT

void RemoteUploadAPIService::onSignalReceived(const QString& message)
{
    using namespace groupu;
    common::details::IUploadAPIServiceMeta* carrier = meta();
    dispatchPushedSignal(*this, message, {
        pushSignal<UploadQueuedParams>("uploadQueued", [carrier](const UploadQueuedParams& p) {
            Q_EMIT carrier->uploadQueued(p.uploadMethod, p.acuIds);
        }),
        pushSignal<UploadStartedParams>("uploadStarted", [carrier](const UploadStartedParams& p) {
            Q_EMIT carrier->uploadStarted(p.uploadMethod, p.uploadLogId);
        }),
        pushSignal<UploadFinishedParams>("uploadFinished", [carrier](const UploadFinishedParams& p) {
            Q_EMIT carrier->uploadFinished(p.uploadMethod, p.uploadLogId, p.hasFailure);
        }),
        pushSignal<UploadSuccessParams>("uploadSuccess", [carrier](const UploadSuccessParams& p) {
            Q_EMIT carrier->uploadSuccess(p.acuId, p.uploadTranId, p.warnings);
        }),
        pushSignal<UploadProgressParams>("uploadProgress", [carrier](const UploadProgressParams& p) {
            Q_EMIT carrier->uploadProgress(p.acuId, p.uploadTranId, p.status);
        }),
        pushSignal<UploadFailureParams>("uploadFailure", [carrier](const UploadFailureParams& p) {
            Q_EMIT carrier->uploadFailure(p.acuId, p.uploadTranId, p.msg, p.warnings);
        }),
    });
}

void RemoteUploadAPIService::onCallbackInvoked(const QString& message)
{
    dispatchPushedCallback(*this, message, {
        pushCallback<std::experimental::optional<QUuid>>("sqnd::optional<QUuid>"),
        pushCallback<common::UploadRequestResult>("common::UploadRequestResult"),
    });
}

} // namespace orvane::remote

#include "moc_RemoteUploadAPIService.cpp"
