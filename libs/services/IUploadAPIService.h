#pragma once

#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/IUploadAPIServiceMeta.h"
#include "libs/services/IUploadAPIServiceMethods.h"

#include <QObject>

namespace orvane::common {

// The uploads of pending configuration changes to the controllers: what waits for which
// controller, starting, scheduling and cancelling uploads, their progress and their log.
class IUploadAPIService : public sqnd::common::ITypedClientService<IUploadAPIService, details::IUploadAPIServiceMeta>
{
public:
    ~IUploadAPIService() override = default;

    ORVANE_UPLOAD_METHODS(ORVANE_DECLARE_RESULT_METHOD, ORVANE_DECLARE_VOID_METHOD)
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IUploadAPIService, "common::IUploadAPIService")
