#pragma once

#include "libs/injector/DependencyTraits.h"

#include <tuple>
#include <typeindex>

namespace sauce::detail {

// Identity of a binding: the interface and the name tag (Unnamed for a plain binding).
struct BindingKey
{
    std::type_index iface = typeid(void);
    std::type_index nameTag = typeid(Unnamed);

    template <typename Dependency>
    static BindingKey of()
    {
        using Traits = DependencyTraits<Dependency>;
        return BindingKey{typeid(typename Traits::Interface), typeid(typename Traits::NameTag)};
    }

    bool operator==(const BindingKey& other) const { return iface == other.iface && nameTag == other.nameTag; }
    bool operator<(const BindingKey& other) const
    {
        return std::tie(iface, nameTag) < std::tie(other.iface, other.nameTag);
    }
};

} // namespace sauce::detail
