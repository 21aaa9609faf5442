#include "remote/small/RemoteVenueAdmissionWebAPIService.h"

#include "remote/small/SmallRequests.h"

namespace orvane::remote {

RemoteVenueAdmissionWebAPIService::RemoteVenueAdmissionWebAPIService(
    std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
    std::shared_ptr<common::ServerControlService> serverControlService, std::shared_ptr<SignalClient> signalClient)
    : SmallServiceClient(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                         QStringLiteral("VenueAdmissionWebAPIService"))
{
}

RemoteVenueAdmissionWebAPIService::~RemoteVenueAdmissionWebAPIService() = default;

#define ORVANE_REMOTE_CLIENT RemoteVenueAdmissionWebAPIService
ORVANE_VENUE_ADMISSION_METHODS(ORVANE_DEFINE_RESULT_METHOD, ORVANE_DEFINE_VOID_METHOD)
#undef ORVANE_REMOTE_CLIENT

void RemoteVenueAdmissionWebAPIService::setBaseUrl(std::experimental::optional<QString>)
{
    throwNotSupported();
}

} // namespace orvane::remote

#include "moc_RemoteVenueAdmissionWebAPIService.cpp"
