#include "libs/services/IAccessControlAPIServiceMeta.h"

namespace orvane::common::details {

IAccessControlAPIServiceMeta::IAccessControlAPIServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IAccessControlAPIServiceMeta::~IAccessControlAPIServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IAccessControlAPIServiceMeta.cpp"
