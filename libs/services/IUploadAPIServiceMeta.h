#pragma once

#include "libs/entity/EntityEnums.h"
#include "libs/tasks/IServiceMeta.h"
#include "serialization/records/ACUUploadStatus.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orvane::common::details {

// Signal carrier of the upload service: relays what the server pushes while an upload runs.
class IUploadAPIServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IUploadAPIServiceMeta(QObject* parent = nullptr);
    ~IUploadAPIServiceMeta() override;

Q_SIGNALS:
    // Uploads of these controllers wait in the queue.
    void uploadQueued(orvane::db::UploadLogMethod method, QList<int> acuIds);
    void uploadStarted(orvane::db::UploadLogMethod method, int uploadLogId);
    void uploadFinished(orvane::db::UploadLogMethod method, int uploadLogId, bool hasFailure);
    // The state of one controller's transaction.
    void uploadProgress(int acuId, int uploadTranId, orvane::common::ACUUploadStatus status);
    void uploadSuccess(int acuId, int uploadTranId, QStringList warnings);
    void uploadFailure(int acuId, int uploadTranId, QString msg, QStringList warnings);
};

} // namespace orvane::common::details
