#pragma once

#include "libs/core/IMonitorAPIServiceMeta.h"
#include "libs/tasks/ITypedClientService.h"

namespace orvane::common {

// Monitoring service of the server, as far as the main window uses it: its push signals.
class IMonitorAPIService : public sqnd::common::ITypedClientService<IMonitorAPIService, details::IMonitorAPIServiceMeta>
{
public:
    ~IMonitorAPIService() override = default;
};

} // namespace orvane::common
