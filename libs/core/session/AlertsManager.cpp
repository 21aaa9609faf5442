#include "libs/core/session/AlertsManager.h"

namespace orvane::client::core {

void AlertsManager::start()
{
    running = true;
}

void AlertsManager::stop()
{
    running = false;
}

void AlertsManager::endSession()
{
    running = false;
}

int AlertsManager::getActiveAlertCount() const
{
    return 0;
}

} // namespace orvane::client::core
