#pragma once

#include "shell/factories/ScreenFamily.h"
#include "libs/injector/TypeName.h"

#include <string>
#include <typeindex>
#include <vector>

namespace orvane::client {

// What one registration bound: the interface, the class its factory builds, the argument
// tuple it accepts and the binding keys of the services it resolves, in constructor order.
struct FactoryRow
{
    ScreenFamily family = ScreenFamily::Dialog;
    std::type_index interfaceType = std::type_index(typeid(void));
    std::string interfaceName;
    std::string className;
    std::string tupleName;
    std::vector<std::string> serviceKeys;
    bool nullParent = false;

    template <typename I, typename Screen, typename Tuple, typename... Keys>
    static FactoryRow of(ScreenFamily family, bool nullParent)
    {
        FactoryRow row;
        row.family = family;
        row.interfaceType = std::type_index(typeid(I));
        row.interfaceName = sauce::detail::TypeName::of<I>();
        row.className = sauce::detail::TypeName::of<Screen>();
        row.tupleName = sauce::detail::TypeName::of<Tuple>();
        row.serviceKeys = {sauce::detail::TypeName::of<Keys>()...};
        row.nullParent = nullParent;
        return row;
    }
};

} // namespace orvane::client
