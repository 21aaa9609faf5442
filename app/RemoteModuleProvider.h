#pragma once

#include "libs/injector/IModuleProvider.h"

namespace orvane::remote {

// Binds the push-channel client that every proxy shares.
class RemoteModuleProvider : public common::IModuleProvider
{
public:
    void configure(sauce::Bindings& bindings) override;
};

} // namespace orvane::remote
