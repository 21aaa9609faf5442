#pragma once

#include "libs/services/ISettingsAPIServiceMeta.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/tasks/AsyncFunction.h"

#include <QList>

#include <memory>

namespace orvane::common {

// Settings service of the server, as far as the main window uses it.
class ISettingsAPIService : public sqnd::common::ITypedClientService<ISettingsAPIService, details::ISettingsAPIServiceMeta>
{
public:
    ~ISettingsAPIService() override = default;

    // UDP ports for which the server has no listening device socket (empty when all are open).
    virtual std::shared_ptr<sqnd::common::AsyncFunction<QList<quint16>>> isServerSocketListening() = 0;
};

} // namespace orvane::common
