#pragma once

#include "libs/common/Callback.h"
#include "libs/common/DataSet.h"
#include "libs/common/DeviceEnums.h"
#include "libs/common/UserDataResponse.h"
#include "libs/services/CallerContext.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/IAccessControlAPIServiceMeta.h"
#include "libs/services/IAccessControlAPIServiceMethods.h"
#include "serialization/records/AccessMapHeaders.h"
#include "serialization/records/AccessMapResult.h"
#include "serialization/records/ExportFormats.h"
#include "serialization/records/FileResult.h"
#include "serialization/records/XlsxExportTheme.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <experimental/optional>
#include <memory>

namespace orvane::common {

// The server's report on an upload to the controllers that a save or removal asked for.
using UploadResultCallback = std::shared_ptr<Callback<UploadRequestResult>>;

// Access groups, privileges, zones, time and door profiles, and the access map: their data,
// saves, removals and the map's spreadsheet export.
class IAccessControlAPIService
    : public sqnd::common::ITypedClientService<IAccessControlAPIService, details::IAccessControlAPIServiceMeta>
{
public:
    ~IAccessControlAPIService() override = default;

    ORVANE_ACCESS_CONTROL_METHODS(ORVANE_DECLARE_RESULT_METHOD, ORVANE_DECLARE_VOID_METHOD)
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IAccessControlAPIService, "common::IAccessControlAPIService")
