#pragma once

#include "libs/serialization/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace sqnd::serialization {

// Classes that travel behind a shared pointer to the abstract Root, by registered name:
// how to create one and how to write and read its own members. Filled by explicit
// registration at start-up (never by static initialisers), then only read.
template<class Root>
class PolymorphicRegistry
{
public:
    struct Binding
    {
        std::string name;
        std::function<std::shared_ptr<Root>()> create;
        std::function<void(cereal::JSONOutputArchive&, const Root&)> save;
        std::function<void(cereal::JSONInputArchive&, Root&)> load;
    };

    // Registers (or replaces) the binding of the dynamic class `type` under `binding.name`.
    static void registerClass(std::type_index type, Binding binding)
    {
        const std::string name = binding.name;
        bindings()[name] = std::move(binding);
        namesByType()[type] = name;
    }

    static const Binding* findByName(const std::string& name)
    {
        auto it = bindings().find(name);
        return it == bindings().end() ? nullptr : &it->second;
    }

    static const Binding* findByType(std::type_index type)
    {
        auto it = namesByType().find(type);
        return it == namesByType().end() ? nullptr : findByName(it->second);
    }

    static std::size_t size() { return bindings().size(); }

private:
    // Nodes of an unordered_map keep their address, so a binding's name can serve as
    // the archive's polymorphic-type key (the archive keys names by pointer).
    static std::unordered_map<std::string, Binding>& bindings()
    {
        static std::unordered_map<std::string, Binding> map;
        return map;
    }
    static std::unordered_map<std::type_index, std::string>& namesByType()
    {
        static std::unordered_map<std::type_index, std::string> map;
        return map;
    }
};

} // namespace sqnd::serialization
