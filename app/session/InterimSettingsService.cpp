#include "app/session/InterimSettingsService.h"

#include "libs/tasks/AsyncFunction.h"

namespace orvane::client {

std::shared_ptr<sqnd::common::AsyncFunction<QList<quint16>>> InterimSettingsService::isServerSocketListening()
{
    return nullptr;
}

} // namespace orvane::client
