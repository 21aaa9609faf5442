#include "libs/services/IAdditionalAPIServiceMeta.h"

namespace orvane::common::details {

IAdditionalAPIServiceMeta::IAdditionalAPIServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IAdditionalAPIServiceMeta::~IAdditionalAPIServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IAdditionalAPIServiceMeta.cpp"
