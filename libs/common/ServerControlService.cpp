#include "libs/common/ServerControlService.h"

namespace orvane::common {

ServerControlService::ServerControlService(QObject* parent)
    : QObject(parent)
{
}

void ServerControlService::emitServerConnected()
{
    Q_EMIT serverConnected();
}

} // namespace orvane::common

#include "moc_ServerControlService.cpp"
