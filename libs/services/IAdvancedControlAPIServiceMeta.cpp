#include "libs/services/IAdvancedControlAPIServiceMeta.h"

#include <QMetaType>

namespace orvane::common::details {

IAdvancedControlAPIServiceMeta::IAdvancedControlAPIServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
    // The push channel emits from its own thread: receivers elsewhere get the ids queued.
    qRegisterMetaType<QSet<int>>("QSet<int>");
}

IAdvancedControlAPIServiceMeta::~IAdvancedControlAPIServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IAdvancedControlAPIServiceMeta.cpp"
