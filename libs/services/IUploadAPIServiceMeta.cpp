#include "libs/services/IUploadAPIServiceMeta.h"

namespace orvane::common::details {

IUploadAPIServiceMeta::IUploadAPIServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IUploadAPIServiceMeta::~IUploadAPIServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IUploadAPIServiceMeta.cpp"
