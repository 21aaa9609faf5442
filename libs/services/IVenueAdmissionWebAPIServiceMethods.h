#pragma once

#include "libs/services/CallerContext.h"
#include "libs/services/ServiceMethodRows.h"
#include "libs/services/VenueAdmissionTicketConfiguration.h"

#include <QList>
#include <QString>

#include <experimental/optional>

// The remote methods of IVenueAdmissionWebAPIService, one row each (ServiceMethodRows.h).
#define ORVANE_VENUE_ADMISSION_METHODS(RESULT_METHOD, VOID_METHOD)                                                  \
    RESULT_METHOD(QList<orvane::common::VenueAdmissionTicketConfiguration>, getAvailableTicketConfigurations,         \
                  small::venue::getAvailableTicketConfigurations, (orvane::common::CallerContext, context))          \
    VOID_METHOD(publishTicket, small::venue::publishTicket, (int, configId), (orvane::common::CallerContext, context)) \
    RESULT_METHOD(std::experimental::optional<QString>, getBaseUrl, small::venue::getBaseUrl, ())
