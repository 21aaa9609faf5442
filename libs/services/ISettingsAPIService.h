#pragma once

#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/ISettingsAPIServiceMeta.h"
#include "libs/services/ISettingsAPIServiceMethods.h"
#include "libs/services/SettingsServiceTypes.h"

#include <QObject>

namespace orvane::common {

// The settings side of the server: controllers and their discovery, device commands, data handling,
// evacuation and disaster plans, cameras and recording rules, vehicles and licence-plate cameras,
// e-mail rules and sending, operators and saved-filter management, folders, companies and user search.
class ISettingsAPIService
    : public sqnd::common::ITypedClientService<ISettingsAPIService, details::ISettingsAPIServiceMeta>
{
public:
    ~ISettingsAPIService() override = default;

    ORVANE_SETTINGS_API_METHODS(ORVANE_DECLARE_RESULT_METHOD, ORVANE_DECLARE_VOID_METHOD)
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::ISettingsAPIService, "common::ISettingsAPIService")
