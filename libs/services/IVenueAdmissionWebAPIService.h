#pragma once

#include "libs/services/CallerContext.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/IVenueAdmissionWebAPIServiceMeta.h"
#include "libs/services/VenueAdmissionTicketConfiguration.h"

#include <QList>
#include <QObject>
#include <QString>

#include <experimental/optional>
#include <memory>

namespace orvane::common {

// Tickets of the venue-admission web service.
class IVenueAdmissionWebAPIService
    : public sqnd::common::ITypedClientService<IVenueAdmissionWebAPIService, details::IVenueAdmissionWebAPIServiceMeta>
{
public:
    ~IVenueAdmissionWebAPIService() override = default;

    virtual std::shared_ptr<sqnd::common::AsyncFunction<QList<VenueAdmissionTicketConfiguration>>>
    getAvailableTicketConfigurations(CallerContext context) = 0;
    virtual std::shared_ptr<sqnd::common::AsyncTask> publishTicket(int configId, CallerContext context) = 0;
    // Served by the server's own side only.
    virtual void setBaseUrl(std::experimental::optional<QString> baseUrl) = 0;
    virtual std::shared_ptr<sqnd::common::AsyncFunction<std::experimental::optional<QString>>> getBaseUrl() = 0;
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IVenueAdmissionWebAPIService, "common::IVenueAdmissionWebAPIService")
