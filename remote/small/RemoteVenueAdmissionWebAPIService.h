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

    ORVANE_VENUE_ADMISSION_METHODS(ORVANE_OVERRIDE_RESULT_METHOD, ORVANE_OVERRIDE_VOID_METHOD)
    void setBaseUrl(std::experimental::optional<QString> baseUrl) override;
};

} // namespace orvane::remote
