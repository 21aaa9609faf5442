#include "libs/services/ISettingsAPIServiceMeta.h"

#include <QMetaType>

namespace orvane::common::details {

ISettingsAPIServiceMeta::ISettingsAPIServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
    // The push channel emits from its own thread: receivers elsewhere get the record queued.
    qRegisterMetaType<orvane::common::ACUDiscoveryResponse>("orvane::common::ACUDiscoveryResponse");
}

ISettingsAPIServiceMeta::~ISettingsAPIServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_ISettingsAPIServiceMeta.cpp"
