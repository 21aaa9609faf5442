#include "libs/services/ILifecycleServiceMeta.h"

namespace orvane::common::details {

ILifecycleServiceMeta::ILifecycleServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

ILifecycleServiceMeta::~ILifecycleServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_ILifecycleServiceMeta.cpp"
