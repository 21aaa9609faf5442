#pragma once

#include "libs/core/IMonitorAPIService.h"

namespace orvane::client {

// Stands in for the monitor service's proxy until it exists: it never pushes anything.
class InterimMonitorService : public common::IMonitorAPIService
{
public:
    InterimMonitorService() = default;
    ~InterimMonitorService() override = default;
};

} // namespace orvane::client
