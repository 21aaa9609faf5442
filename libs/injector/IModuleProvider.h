#pragma once

namespace sauce {
class Bindings;
}

namespace orvane::common {

// A module's contribution to the process's injector.
class IModuleProvider
{
public:
    virtual ~IModuleProvider() = default;
    virtual void configure(sauce::Bindings& bindings) = 0;
};

} // namespace orvane::common
