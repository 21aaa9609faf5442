#pragma once

#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/IUploadFileServiceMeta.h"
#include "libs/services/IUploadFileServiceMethods.h"

#include <QObject>

namespace orvane::common {

// The server's store of files addressed by identifiers, which also hands out the images of users.
class IUploadFileService : public sqnd::common::ITypedClientService<IUploadFileService, details::IUploadFileServiceMeta>
{
public:
    ~IUploadFileService() override = default;

    ORVANE_UPLOAD_FILE_METHODS(ORVANE_DECLARE_RESULT_METHOD, ORVANE_DECLARE_VOID_METHOD)
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IUploadFileService, "common::IUploadFileService")
