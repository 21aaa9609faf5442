#pragma once

#include "libs/tasks/IService.h"

namespace orvane::client::core {

// A service of the client core itself (the main window, the login dialog).
class IClientCoreService : public sqnd::common::IService
{
public:
    ~IClientCoreService() override = default;
};

} // namespace orvane::client::core
