#include "libs/core/IMonitorAPIServiceMeta.h"

namespace orvane::common::details {

IMonitorAPIServiceMeta::IMonitorAPIServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IMonitorAPIServiceMeta::~IMonitorAPIServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IMonitorAPIServiceMeta.cpp"
