#pragma once

#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/IMobileAPIServiceMeta.h"
#include "libs/services/IMobileAPIServiceMethods.h"
#include "libs/services/MonitorServiceTypes.h"

#include <QObject>

namespace orvane::common {

// What the server's mobile clients ask for: the administrator's initial data, languages and their
// dictionaries, evacuations and the evacuated users, and the help questions.
class IMobileAPIService : public sqnd::common::ITypedClientService<IMobileAPIService, details::IMobileAPIServiceMeta>
{
public:
    ~IMobileAPIService() override = default;

    ORVANE_MOBILE_METHODS(ORVANE_DECLARE_RESULT_METHOD, ORVANE_DECLARE_VOID_METHOD)
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IMobileAPIService, "common::IMobileAPIService")
