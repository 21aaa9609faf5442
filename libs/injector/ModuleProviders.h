#pragma once

#include "libs/injector/IModuleProvider.h"

#include <memory>

namespace orvane::common {

// Provider slots of the common and remote modules. They are filled by the program's entry
// before any other thread exists and before the injector is first requested.
class ModuleProviders
{
public:
    static inline std::shared_ptr<IModuleProvider> remoteModuleProvider;
    static inline std::shared_ptr<IModuleProvider> apiProxyModuleProvider;
    static inline std::shared_ptr<IModuleProvider> controlProxyModuleProvider;
    static inline std::shared_ptr<IModuleProvider> miscProxyModuleProvider;
    static inline std::shared_ptr<IModuleProvider> persistenceProxyModuleProvider;
};

} // namespace orvane::common
