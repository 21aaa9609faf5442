#pragma once

#include <memory>

namespace sauce {

// What the injector calls to obtain an instance of Iface for a provider binding.
template <typename Iface>
class Provider
{
public:
    virtual ~Provider() = default;
    virtual std::shared_ptr<Iface> get() = 0;
};

} // namespace sauce
