#include "libs/core/session/IAuthContextMeta.h"

namespace orvane::client::core::details {

IAuthContextMeta::IAuthContextMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IAuthContextMeta::~IAuthContextMeta() = default;

} // namespace orvane::client::core::details

#include "moc_IAuthContextMeta.cpp"
