#pragma once

#include "libs/injector/IModuleProvider.h"

namespace orvane::remote {

// Binds the database-control service interface to its proxy.
class ControlProxyModuleProvider : public common::IModuleProvider
{
public:
    void configure(sauce::Bindings& bindings) override;
};

} // namespace orvane::remote
