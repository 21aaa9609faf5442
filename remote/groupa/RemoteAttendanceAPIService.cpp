#include "remote/groupa/RemoteAttendanceAPIService.h"

#include "remote/core/DispatchPush.h"
#include "remote/core/PushMessage.h"
#include "remote/core/RemoteCall.h"
#include "remote/groupa/ReplyDecoders.h"
#include "remote/groupa/AttendanceRequests.h"

namespace orvane::remote {

RemoteAttendanceAPIService::RemoteAttendanceAPIService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                                       std::shared_ptr<common::ServerControlService> serverControlService,
                                                       std::shared_ptr<SignalClient> signalClient)
    : RemoteServiceBase(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                        QStringLiteral("AttendanceAPIService"))
{
}

RemoteAttendanceAPIService::~RemoteAttendanceAPIService() = default;

void RemoteAttendanceAPIService::onSignalReceived(const QString& message)
{
    dispatchPushedSignal(
        *this, message,
        {
            pushSignal<NoParams>("assignWorktimeProfileDialogSaved",
                                 [this](const NoParams&) { Q_EMIT meta()->assignWorktimeProfileDialogSaved(); }),
            pushSignal<ExportProgressParams>("exportProgress", [this](const ExportProgressParams& params) {
                Q_EMIT meta()->exportProgress(params.progressPercentage);
            }),
        });
}

void RemoteAttendanceAPIService::onCallbackInvoked(const QString& message)
{
    // The report calls' callbacks carry no payload: an invocation with a type name is refused.
    dispatchPushedCallback(*this, message, {pushCallback<void>(nullptr)});
}

#define ORVANE_REMOTE_CLIENT RemoteAttendanceAPIService
ORVANE_ATTENDANCE_REPORT_METHODS(ORVANE_DEFINE_RESULT_METHOD, ORVANE_DEFINE_VOID_METHOD)
#undef ORVANE_REMOTE_CLIENT

} // namespace orvane::remote

#include "moc_RemoteAttendanceAPIService.cpp"
