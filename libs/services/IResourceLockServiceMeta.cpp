#include "libs/services/IResourceLockServiceMeta.h"

namespace orvane::common::details {

IResourceLockServiceMeta::IResourceLockServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IResourceLockServiceMeta::~IResourceLockServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IResourceLockServiceMeta.cpp"
