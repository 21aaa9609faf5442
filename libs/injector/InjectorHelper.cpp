#include "libs/injector/InjectorHelper.h"

#include "libs/injector/Bindings.h"
#include "libs/injector/Injector.h"
#include "libs/injector/MainInjector.h"
#include "libs/injector/ModuleProviders.h"
#include "libs/injector/SessionScope.h"
#include "libs/injector/SingletonScope.h"
#include "libs/injector/core/ModuleProviders.h"

#include <stdexcept>

namespace orvane::client {

InjectorHelper::InjectorHelper(std::shared_ptr<sauce::Injector> injector)
    : m_injector(std::move(injector))
{
    if (!m_injector)
        throw std::invalid_argument("InjectorHelper needs an injector");
}

std::shared_ptr<InjectorHelper> InjectorHelper::getInstance(const InjectorFactory& factory)
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    std::shared_ptr<InjectorHelper>& instance = instanceSlot();
    if (!instance)
        instance = std::make_shared<InjectorHelper>(factory ? factory() : createInjectorFromModuleProviders());
    return instance;
}

void InjectorHelper::resetInstance()
{
    std::shared_ptr<InjectorHelper> dropped;
    {
        std::lock_guard<std::mutex> lock(instanceMutex());
        dropped.swap(instanceSlot());
    }
    // Released outside the lock: a singleton's destructor may ask for the helper again.
}

std::shared_ptr<sauce::Injector> InjectorHelper::createInjectorFromModuleProviders()
{
    const std::shared_ptr<common::IModuleProvider> slots[] = {
        common::ModuleProviders::remoteModuleProvider,         common::ModuleProviders::apiProxyModuleProvider,
        common::ModuleProviders::controlProxyModuleProvider,   common::ModuleProviders::miscProxyModuleProvider,
        common::ModuleProviders::persistenceProxyModuleProvider, core::ModuleProviders::clientServiceProvider,
    };
    sauce::Bindings bindings;
    bindings.bind<common::svctag::MainInjector>().in<sauce::SingletonScope>().to<common::svctag::MainInjector()>();
    for (const std::shared_ptr<common::IModuleProvider>& provider : slots) {
        if (provider)
            provider->configure(bindings);
    }
    return std::make_shared<sauce::Injector>(bindings);
}

void InjectorHelper::enterSessionScope()
{
    m_injector->enter<sauce::SessionScope>();
}

void InjectorHelper::exitScope()
{
    m_injector->exit<sauce::SessionScope>();
}

void InjectorHelper::eagerlyInjectSingletonScopeServices()
{
    m_injector->eagerlyInject<sauce::SingletonScope>();
}

std::mutex& InjectorHelper::instanceMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<InjectorHelper>& InjectorHelper::instanceSlot()
{
    static std::shared_ptr<InjectorHelper> instance;
    return instance;
}

} // namespace orvane::client
