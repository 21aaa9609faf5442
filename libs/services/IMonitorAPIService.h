#pragma once

#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/IMonitorAPIServiceMeta.h"
#include "libs/services/IMonitorAPIServiceMethods.h"
#include "libs/services/MonitorServiceTypes.h"

#include <QObject>

namespace orvane::common {

// The monitoring side of the server: monitoring and surveillance profiles, events and alerts, doors
// and maps with their commands and status, person location and evacuation, disaster plans, the
// dashboard's data, cards, daily and vehicle activity, and licence-plate recognition.
class IMonitorAPIService : public sqnd::common::ITypedClientService<IMonitorAPIService, details::IMonitorAPIServiceMeta>
{
public:
    ~IMonitorAPIService() override = default;

    ORVANE_MONITOR_METHODS(ORVANE_DECLARE_RESULT_METHOD, ORVANE_DECLARE_VOID_METHOD)
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IMonitorAPIService, "common::IMonitorAPIService")
