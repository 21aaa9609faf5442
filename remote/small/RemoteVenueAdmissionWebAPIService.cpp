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

std::shared_ptr<sqnd::common::AsyncFunction<QList<common::VenueAdmissionTicketConfiguration>>>
RemoteVenueAdmissionWebAPIService::getAvailableTicketConfigurations(common::CallerContext context)
{
    small::venue::getAvailableTicketConfigurations row;
    row.context = std::move(context);
    return typedCall<QList<common::VenueAdmissionTicketConfiguration>>(std::move(row));
}

std::shared_ptr<sqnd::common::AsyncTask> RemoteVenueAdmissionWebAPIService::publishTicket(int configId,
                                                                                        common::CallerContext context)
{
    small::venue::publishTicket row;
    row.configId = configId;
    row.context = std::move(context);
    return voidCall(std::move(row));
}

void RemoteVenueAdmissionWebAPIService::setBaseUrl(std::experimental::optional<QString>)
{
    throwNotSupported();
}

std::shared_ptr<sqnd::common::AsyncFunction<std::experimental::optional<QString>>>
RemoteVenueAdmissionWebAPIService::getBaseUrl()
{
    return typedCall<std::experimental::optional<QString>>(small::venue::getBaseUrl{});
}

} // namespace orvane::remote

#include "moc_RemoteVenueAdmissionWebAPIService.cpp"
