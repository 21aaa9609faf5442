#include "libs/core/session/IAlertsManagerMeta.h"

namespace orvane::client::core::details {

IAlertsManagerMeta::IAlertsManagerMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IAlertsManagerMeta::~IAlertsManagerMeta() = default;

} // namespace orvane::client::core::details

#include "moc_IAlertsManagerMeta.cpp"
