#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace sauce {
class Bindings;
class Injector;
}

namespace orvane::client {

// Holds the process's injector. The first `getInstance` builds it, from the given function or,
// when that is empty, from the module provider slots; later calls return the same helper until
// `resetInstance` drops it (and with it every singleton that nothing else holds).
class InjectorHelper
{
public:
    using InjectorFactory = std::function<std::shared_ptr<sauce::Injector>()>;

    static std::shared_ptr<InjectorHelper> getInstance(const InjectorFactory& factory = {});
    static void resetInstance();

    // The injector of the provider slots, in slot order (remote, API proxies, control proxies,
    // miscellaneous proxies, persistence proxies, client), plus the helper's own bindings.
    static std::shared_ptr<sauce::Injector> createInjectorFromModuleProviders();

    std::shared_ptr<sauce::Injector> getInjector() const { return m_injector; }

    void enterSessionScope();
    // Leaves the session: session-scoped instances are released and, once nothing else holds
    // them, disposed of.
    void exitScope();
    void eagerlyInjectSingletonScopeServices();

    explicit InjectorHelper(std::shared_ptr<sauce::Injector> injector);

private:
    static std::mutex& instanceMutex();
    static std::shared_ptr<InjectorHelper>& instanceSlot();

    std::shared_ptr<sauce::Injector> m_injector;
};

} // namespace orvane::client
