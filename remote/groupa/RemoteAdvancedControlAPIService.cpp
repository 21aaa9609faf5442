#include "remote/groupa/RemoteAdvancedControlAPIService.h"

#include "remote/core/DispatchPush.h"
#include "remote/core/RemoteCall.h"
#include "remote/groupa/ReplyDecoders.h"
#include "remote/groupa/AdvancedControlRequests.h"

namespace orvane::remote {

RemoteAdvancedControlAPIService::RemoteAdvancedControlAPIService(
    std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
    std::shared_ptr<common::ServerControlService> serverControlService, std::shared_ptr<SignalClient> signalClient)
    : RemoteServiceBase(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                        QStringLiteral("AdvancedControlAPIService"))
{
}

RemoteAdvancedControlAPIService::~RemoteAdvancedControlAPIService() = default;

#define ORVANE_REMOTE_CLIENT RemoteAdvancedControlAPIService
ORVANE_ADVANCED_CONTROL_METHODS(ORVANE_DEFINE_RESULT_METHOD, ORVANE_DEFINE_VOID_METHOD)
#undef ORVANE_REMOTE_CLIENT

void RemoteAdvancedControlAPIService::onSignalReceived(const QString& message)
{
    dispatchPushedSignal(*this, message, {
        pushSignal<TraversalsUpdatedParams>("traversalsUpdated", [this](const TraversalsUpdatedParams& params) {
            Q_EMIT meta()->traversalsUpdated(params.traversalIds);
        }),
    });
}

void RemoteAdvancedControlAPIService::onCallbackInvoked(const QString& message)
{
    dispatchPushedCallback(*this, message, {
        pushCallback<QList<int>>("QList<int>"),
    });
}

} // namespace orvane::remote

#include "moc_RemoteAdvancedControlAPIService.cpp"
