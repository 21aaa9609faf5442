#include "libs/injector/ForeignInjectorRegistry.h"

#include "libs/injector/Injector.h"

#include <stdexcept>

namespace orvane::common {

std::shared_ptr<sauce::Injector> ForeignInjectorRegistry::getForeignInjector(const std::type_index& type,
                                                                             bool required)
{
    {
        std::lock_guard<std::mutex> lock(registryMutex());
        auto it = registry().find(type);
        if (it != registry().end())
            return it->second;
    }
    if (required)
        throw std::out_of_range("No foreign injector registered for " + std::string(type.name()));
    return {};
}

void ForeignInjectorRegistry::registerForeignInjector(const std::type_index& type,
                                                      std::shared_ptr<sauce::Injector> injector)
{
    std::shared_ptr<sauce::Injector> previous;
    std::lock_guard<std::mutex> lock(registryMutex());
    if (!injector) {
        registry().erase(type);
        return;
    }
    std::shared_ptr<sauce::Injector>& slot = registry()[type];
    previous.swap(slot);
    slot = std::move(injector);
}

void ForeignInjectorRegistry::unregisterForeignInjector(const std::type_index& type)
{
    std::shared_ptr<sauce::Injector> previous;
    std::lock_guard<std::mutex> lock(registryMutex());
    auto it = registry().find(type);
    if (it == registry().end())
        return;
    previous = std::move(it->second);
    registry().erase(it);
}

std::mutex& ForeignInjectorRegistry::registryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<std::type_index, std::shared_ptr<sauce::Injector>>& ForeignInjectorRegistry::registry()
{
    static std::map<std::type_index, std::shared_ptr<sauce::Injector>> injectors;
    return injectors;
}

} // namespace orvane::common
