#pragma once

#include "libs/common/ServerConfiguration.h"

#include <optional>

namespace orvane::remote {

// While alive, the requests made by the creating thread go to the given server. Such requests
// carry neither the session's token nor its company: they belong to another server.
class ServiceConfigLock
{
public:
    explicit ServiceConfigLock(const common::ServerConfiguration& configuration);
    ~ServiceConfigLock();

    ServiceConfigLock(const ServiceConfigLock&) = delete;
    ServiceConfigLock& operator=(const ServiceConfigLock&) = delete;

    // The configuration locked by the calling thread, if any.
    static std::optional<common::ServerConfiguration> active();

private:
    std::optional<common::ServerConfiguration> previous;
};

} // namespace orvane::remote
