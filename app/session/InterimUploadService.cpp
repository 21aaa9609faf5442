#include "app/session/InterimUploadService.h"

#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTask.h"

namespace orvane::client {

std::shared_ptr<sqnd::common::AsyncFunction<common::UploadButtonInfo>> InterimUploadService::getDataForUploadButton()
{
    return nullptr;
}

std::shared_ptr<sqnd::common::AsyncTask> InterimUploadService::initUpload(QList<int>, common::CallerContext,
                                                                        std::optional<QUuid>)
{
    return nullptr;
}

} // namespace orvane::client
