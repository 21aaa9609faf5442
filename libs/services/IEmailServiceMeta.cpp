#include "libs/services/IEmailServiceMeta.h"

namespace orvane::common::details {

IEmailServiceMeta::IEmailServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IEmailServiceMeta::~IEmailServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IEmailServiceMeta.cpp"
