#pragma once

#include "libs/services/ISettingsAPIService.h"

namespace orvane::client {

// Stands in for the settings service's proxy until it exists. It asks the server nothing: the
// query hands back no task, so the window neither warns nor claims that every socket listens.
class InterimSettingsService : public common::ISettingsAPIService
{
public:
    InterimSettingsService() = default;
    ~InterimSettingsService() override = default;

    std::shared_ptr<sqnd::common::AsyncFunction<QList<quint16>>> isServerSocketListening() override;
};

} // namespace orvane::client
