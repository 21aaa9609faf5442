#include "libs/services/IAuthenticationServiceMeta.h"

#include <QMetaType>

namespace orvane::common::details {

IAuthenticationServiceMeta::IAuthenticationServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
    // The push channel emits from its own thread: receivers elsewhere get the list queued.
    qRegisterMetaType<QList<orvane::common::LoadedPluginCheck>>("QList<orvane::common::LoadedPluginCheck>");
}

IAuthenticationServiceMeta::~IAuthenticationServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IAuthenticationServiceMeta.cpp"
