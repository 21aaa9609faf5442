#include "remote/groupu/RemoteUsersAPIService.h"

#include "remote/core/DispatchPush.h"
#include "remote/groupu/GroupUCallDefinitions.h"
#include "remote/groupu/UsersRequests.h"

namespace orvane::remote {

RemoteUsersAPIService::RemoteUsersAPIService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                   std::shared_ptr<common::ServerControlService> serverControlService,
                   std::shared_ptr<SignalClient> signalClient)
    : RemoteServiceBase(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                        QStringLiteral("UsersAPIService"))
{
}

RemoteUsersAPIService::~RemoteUsersAPIService() = default;

#define ORVANE_REMOTE_CLIENT RemoteUsersAPIService
ORVANE_USERS_METHODS(ORVANE_GU_DEFINE_RESULT_METHOD, ORVANE_DEFINE_VOID_METHOD)
#undef ORVANE_REMOTE_CLIENT

void RemoteUsersAPIService::onSignalReceived(const QString& message)
{
    dispatchPushedSignal(*this, message, {});
}

void RemoteUsersAPIService::onCallbackInvoked(const QString& message)
{
    dispatchPushedCallback(*this, message, {
                                               pushCallback<common::UploadRequestResult>("common::UploadRequestResult"),
                                           });
}

} // namespace orvane::remote

#include "moc_RemoteUsersAPIService.cpp"
