#pragma once

#include "libs/injector/IModuleProvider.h"

namespace orvane::remote {

// Binds authentication, lifecycle, e-mail, settings and the other small services to their proxies.
class MiscProxyModuleProvider : public common::IModuleProvider
{
public:
    void configure(sauce::Bindings& bindings) override;
};

} // namespace orvane::remote
