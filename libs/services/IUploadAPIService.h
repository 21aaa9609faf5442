#pragma once

#include "libs/services/IUploadAPIServiceMeta.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/CallerContext.h"
#include "libs/services/UploadButtonInfo.h"
#include "libs/tasks/AsyncFunction.h"

#include <QList>
#include <QUuid>

#include <memory>
#include <optional>

namespace orvane::common {

// Upload service of the server, as far as the main window uses it.
class IUploadAPIService : public sqnd::common::ITypedClientService<IUploadAPIService, details::IUploadAPIServiceMeta>
{
public:
    ~IUploadAPIService() override = default;

    virtual std::shared_ptr<sqnd::common::AsyncFunction<UploadButtonInfo>> getDataForUploadButton() = 0;
    // Asks the server to upload the pending changes of the given controllers (all when empty).
    virtual std::shared_ptr<sqnd::common::AsyncTask> initUpload(QList<int> controllerIds, CallerContext context,
                                                                std::optional<QUuid> requestId) = 0;
};

} // namespace orvane::common
