#include "libs/services/IVenueAdmissionWebAPIServiceMeta.h"

namespace orvane::common::details {

IVenueAdmissionWebAPIServiceMeta::IVenueAdmissionWebAPIServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IVenueAdmissionWebAPIServiceMeta::~IVenueAdmissionWebAPIServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IVenueAdmissionWebAPIServiceMeta.cpp"
