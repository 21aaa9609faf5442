#include "libs/services/IGetCardServiceMeta.h"

namespace orvane::common::details {

IGetCardServiceMeta::IGetCardServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IGetCardServiceMeta::~IGetCardServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IGetCardServiceMeta.cpp"
