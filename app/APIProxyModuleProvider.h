#pragma once

#include "libs/injector/IModuleProvider.h"

namespace orvane::remote {

// Binds the API service interfaces to their proxies.
class APIProxyModuleProvider : public common::IModuleProvider
{
public:
    void configure(sauce::Bindings& bindings) override;
};

} // namespace orvane::remote
