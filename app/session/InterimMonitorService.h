#pragma once

#include "libs/services/IMonitorAPIService.h"

// The stand-in answers no query: each method hands out no task.
#define ORVANE_INTERIM_MONITOR_RESULT_METHOD(ResultType, method, WireRow, ...)                                     \
    std::shared_ptr<::sqnd::common::AsyncFunction<ResultType>> method(ORVANE_ROWS_TYPES(__VA_ARGS__)) override     \
    {                                                                                                              \
        return nullptr;                                                                                            \
    }
#define ORVANE_INTERIM_MONITOR_VOID_METHOD(method, WireRow, ...)                                                   \
    std::shared_ptr<::sqnd::common::AsyncTask> method(ORVANE_ROWS_TYPES(__VA_ARGS__)) override                     \
    {                                                                                                              \
        return nullptr;                                                                                            \
    }

namespace orvane::client {

// Stands in for the monitor service's proxy until it exists: it never pushes anything.
class InterimMonitorService : public common::IMonitorAPIService
{
public:
    InterimMonitorService() = default;
    ~InterimMonitorService() override = default;

    ORVANE_MONITOR_METHODS(ORVANE_INTERIM_MONITOR_RESULT_METHOD, ORVANE_INTERIM_MONITOR_VOID_METHOD)
};

} // namespace orvane::client

#undef ORVANE_INTERIM_MONITOR_RESULT_METHOD
#undef ORVANE_INTERIM_MONITOR_VOID_METHOD
