#include "libs/services/IUploadAPIServiceMeta.h"

#include <QMetaType>

namespace orvane::common::details {

IUploadAPIServiceMeta::IUploadAPIServiceMeta(QObject* parent)
    : sqnd::common::details::IServiceMeta(parent)
{
    // The push channel emits from its own thread: receivers elsewhere get the values queued.
    qRegisterMetaType<QList<int>>("QList<int>");
    qRegisterMetaType<orvane::db::UploadLogMethod>("orvane::db::UploadLogMethod");
    qRegisterMetaType<orvane::common::ACUUploadStatus>("orvane::common::ACUUploadStatus");
}

IUploadAPIServiceMeta::~IUploadAPIServiceMeta() = default;

} // namespace orvane::common::details

#include "moc_IUploadAPIServiceMeta.cpp"
