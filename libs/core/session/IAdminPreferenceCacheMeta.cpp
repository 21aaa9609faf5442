#include "libs/core/session/IAdminPreferenceCacheMeta.h"

namespace orvane::client::core::details {

IAdminPreferenceCacheMeta::IAdminPreferenceCacheMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IAdminPreferenceCacheMeta::~IAdminPreferenceCacheMeta() = default;

} // namespace orvane::client::core::details

#include "moc_IAdminPreferenceCacheMeta.cpp"
