#include "libs/core/session/ITaskRegistryMeta.h"

namespace orvane::client::core::details {

ITaskRegistryMeta::ITaskRegistryMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

ITaskRegistryMeta::~ITaskRegistryMeta() = default;

} // namespace orvane::client::core::details

#include "moc_ITaskRegistryMeta.cpp"
