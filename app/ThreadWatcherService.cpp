#include "app/ThreadWatcherService.h"

namespace orvane::client {

void ThreadWatcherService::setEnabled(bool value)
{
    enabled = value;
}

bool ThreadWatcherService::isEnabled() const
{
    return enabled;
}

} // namespace orvane::client
