#pragma once

#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/IUsersAPIServiceMeta.h"
#include "libs/services/IUsersAPIServiceMethods.h"

#include <QObject>

namespace orvane::common {

// The register of the server: users and departments, cards and QR codes, visitors and guest types, venue admission, certificates, and the imports and exports of them.
class IUsersAPIService : public sqnd::common::ITypedClientService<IUsersAPIService, details::IUsersAPIServiceMeta>
{
public:
    ~IUsersAPIService() override = default;

    ORVANE_USERS_METHODS(ORVANE_DECLARE_RESULT_METHOD, ORVANE_DECLARE_VOID_METHOD)
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IUsersAPIService, "common::IUsersAPIService")
