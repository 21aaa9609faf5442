#include "libs/services/IMonitorAPIServiceMeta.h"

#include <QMetaType>

namespace orvane::common::details {

IMonitorAPIServiceMeta::IMonitorAPIServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
    // The push channel emits from its own thread: receivers elsewhere get the ids queued.
    qRegisterMetaType<QList<int>>("QList<int>");
}

IMonitorAPIServiceMeta::~IMonitorAPIServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IMonitorAPIServiceMeta.cpp"
