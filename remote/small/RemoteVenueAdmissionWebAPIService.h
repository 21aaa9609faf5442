#pragma once

#include "libs/services/IVenueAdmissionWebAPIService.h"
#include "remote/small/SmallServiceClient.h"

namespace orvane::remote {

// Client of "VenueAdmissionWebAPIService".
class RemoteVenueAdmissionWebAPIService : public SmallServiceClient, public common::IVenueAdmissionWebAPIService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::IVenueAdmissionWebAPIService)

public:
    RemoteVenueAdmissionWebAPIService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                      std::shared_ptr<common::ServerControlService> serverControlService,
                                      std::shared_ptr<SignalClient> signalClient);
    ~RemoteVenueAdmissionWebAPIService() override;

    std::shared_ptr<sqnd::common::AsyncFunction<QList<common::VenueAdmissionTicketConfiguration>>>
    getAvailableTicketConfigurations(common::CallerContext context) override;
    std::shared_ptr<sqnd::common::AsyncTask> publishTicket(int configId, common::CallerContext context) override;
    void setBaseUrl(std::experimental::optional<QString> baseUrl) override;
    std::shared_ptr<sqnd::common::AsyncFunction<std::experimental::optional<QString>>> getBaseUrl() override;
};

} // namespace orvane::remote
