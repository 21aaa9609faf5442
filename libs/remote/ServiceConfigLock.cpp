#include "libs/remote/ServiceConfigLock.h"

namespace orvane::remote {

namespace service_config_lock_detail {
// Per thread: a test login on one worker must not redirect the other calls of the process.
thread_local std::optional<common::ServerConfiguration> lockedConfiguration;
} // namespace service_config_lock_detail

ServiceConfigLock::ServiceConfigLock(const common::ServerConfiguration& configuration)
    : previous(service_config_lock_detail::lockedConfiguration)
{
    service_config_lock_detail::lockedConfiguration = configuration;
}

ServiceConfigLock::~ServiceConfigLock()
{
    service_config_lock_detail::lockedConfiguration = previous;
}

std::optional<common::ServerConfiguration> ServiceConfigLock::active()
{
    return service_config_lock_detail::lockedConfiguration;
}

} // namespace orvane::remote
