#include "libs/core/session/TaskRegistry.h"

namespace orvane::client::core {

void TaskRegistry::start()
{
    started = true;
}

int TaskRegistry::getRunningTaskCount() const
{
    return 0;
}

} // namespace orvane::client::core
