#include "libs/services/IUsersAPIServiceMeta.h"

namespace orvane::common::details {

IUsersAPIServiceMeta::IUsersAPIServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IUsersAPIServiceMeta::~IUsersAPIServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IUsersAPIServiceMeta.cpp"
