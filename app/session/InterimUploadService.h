#pragma once

#include "libs/services/IUploadAPIService.h"

namespace orvane::client {

// Stands in for the upload service's proxy until it exists. Nothing is asked or requested: each
// operation hands back no task, which the window treats as "not available".
class InterimUploadService : public common::IUploadAPIService
{
public:
    InterimUploadService() = default;
    ~InterimUploadService() override = default;

    std::shared_ptr<sqnd::common::AsyncFunction<common::UploadButtonInfo>> getDataForUploadButton() override;
    std::shared_ptr<sqnd::common::AsyncTask> initUpload(QList<int> controllerIds, common::CallerContext context,
                                                        std::optional<QUuid> requestId) override;
};

} // namespace orvane::client
