#pragma once

#include "libs/tasks/IServiceMeta.h"

#include <QString>

namespace orvane::common::details {

// Signal carrier of the venue-admission web service: the service pushes nothing.
class IVenueAdmissionWebAPIServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IVenueAdmissionWebAPIServiceMeta(QObject* parent = nullptr);
    ~IVenueAdmissionWebAPIServiceMeta() override;
};

} // namespace orvane::common::details
