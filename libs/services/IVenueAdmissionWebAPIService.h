#pragma once

#include "libs/services/CallerContext.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/IVenueAdmissionWebAPIServiceMeta.h"
#include "libs/services/IVenueAdmissionWebAPIServiceMethods.h"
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

    ORVANE_VENUE_ADMISSION_METHODS(ORVANE_DECLARE_RESULT_METHOD, ORVANE_DECLARE_VOID_METHOD)
    // Served by the server's own side only.
    virtual void setBaseUrl(std::experimental::optional<QString> baseUrl) = 0;
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IVenueAdmissionWebAPIService, "common::IVenueAdmissionWebAPIService")
