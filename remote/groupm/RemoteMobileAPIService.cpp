#include "remote/groupm/RemoteMobileAPIService.h"

#include "remote/core/DispatchPush.h"
#include "remote/groupm/MobileRequests.h"
#include "remote/groupm/MonitorCallDefinitions.h"

namespace orvane::remote {

RemoteMobileAPIService::RemoteMobileAPIService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                               std::shared_ptr<common::ServerControlService> serverControlService,
                                               std::shared_ptr<SignalClient> signalClient)
    : RemoteServiceBase(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                        QStringLiteral("MobileAPIService"))
{
}

RemoteMobileAPIService::~RemoteMobileAPIService() = default;

#define ORVANE_REMOTE_CLIENT RemoteMobileAPIService
ORVANE_MOBILE_METHODS(ORVANE_GM_DEFINE_RESULT_METHOD, ORVANE_DEFINE_VOID_METHOD)
#undef ORVANE_REMOTE_CLIENT

void RemoteMobileAPIService::onSignalReceived(const QString& message)
{
    dispatchPushedSignal(*this, message, {});
}

void RemoteMobileAPIService::onCallbackInvoked(const QString& message)
{
    dispatchPushedCallback(*this, message, {});
}

} // namespace orvane::remote

#include "moc_RemoteMobileAPIService.cpp"
