#include "libs/services/IEntitySignalServiceMeta.h"

namespace orvane::common::details {

IEntitySignalServiceMeta::IEntitySignalServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IEntitySignalServiceMeta::~IEntitySignalServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IEntitySignalServiceMeta.cpp"
