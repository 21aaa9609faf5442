#pragma once

#include <typeindex>

namespace sqnd::common {

// Root of every service interface: a service names the interface it implements.
class IService
{
public:
    virtual ~IService() = default;
    virtual std::type_index interfaceType() const = 0;
};

} // namespace sqnd::common
