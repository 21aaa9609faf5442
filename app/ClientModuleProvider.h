#pragma once

#include "libs/injector/IModuleProvider.h"

namespace orvane::client {

// Binds the client's own services: the task service, the server control service, the style
// sheet, the push-channel control of the lifecycle and the thread watcher.
class ClientModuleProvider : public common::IModuleProvider
{
public:
    void configure(sauce::Bindings& bindings) override;
};

} // namespace orvane::client
