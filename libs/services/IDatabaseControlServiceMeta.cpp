#include "libs/services/IDatabaseControlServiceMeta.h"

namespace orvane::common::details {

IDatabaseControlServiceMeta::IDatabaseControlServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IDatabaseControlServiceMeta::~IDatabaseControlServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IDatabaseControlServiceMeta.cpp"
