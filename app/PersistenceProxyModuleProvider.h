#pragma once

#include "libs/injector/IModuleProvider.h"

namespace orvane::remote {

// Binds the entity-signal service interface to its proxy.
class PersistenceProxyModuleProvider : public common::IModuleProvider
{
public:
    void configure(sauce::Bindings& bindings) override;
};

} // namespace orvane::remote
