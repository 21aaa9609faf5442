#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

namespace sauce {
class Injector;
}

namespace orvane::common {

// Injectors that other modules register for single service types; service resolution asks
// here first and falls back to the process's injector. Safe to use from any thread.
class ForeignInjectorRegistry
{
public:
    // Empty when no injector serves the type. With `required` set, a missing injector is an
    // error (std::out_of_range) instead.
    static std::shared_ptr<sauce::Injector> getForeignInjector(const std::type_index& type, bool required);

    // Replaces an injector registered earlier for the type.
    static void registerForeignInjector(const std::type_index& type, std::shared_ptr<sauce::Injector> injector);
    static void unregisterForeignInjector(const std::type_index& type);

private:
    static std::mutex& registryMutex();
    static std::map<std::type_index, std::shared_ptr<sauce::Injector>>& registry();
};

} // namespace orvane::common
