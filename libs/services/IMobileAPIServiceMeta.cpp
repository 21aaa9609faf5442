#include "libs/services/IMobileAPIServiceMeta.h"

namespace orvane::common::details {

IMobileAPIServiceMeta::IMobileAPIServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IMobileAPIServiceMeta::~IMobileAPIServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IMobileAPIServiceMeta.cpp"
