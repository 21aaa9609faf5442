#pragma once

#include "libs/injector/IModuleProvider.h"

#include <memory>

namespace orvane::client::core {

// Provider slot of the client module (the session's main window and the client's services).
class ModuleProviders
{
public:
    static inline std::shared_ptr<orvane::common::IModuleProvider> clientServiceProvider;
};

} // namespace orvane::client::core
