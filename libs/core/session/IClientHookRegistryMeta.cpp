#include "libs/core/session/IClientHookRegistryMeta.h"

namespace orvane::client::core::details {

IClientHookRegistryMeta::IClientHookRegistryMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IClientHookRegistryMeta::~IClientHookRegistryMeta() = default;

} // namespace orvane::client::core::details

#include "moc_IClientHookRegistryMeta.cpp"
