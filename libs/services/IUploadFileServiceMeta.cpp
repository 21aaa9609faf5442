#include "libs/services/IUploadFileServiceMeta.h"

namespace orvane::common::details {

IUploadFileServiceMeta::IUploadFileServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
}

IUploadFileServiceMeta::~IUploadFileServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IUploadFileServiceMeta.cpp"
