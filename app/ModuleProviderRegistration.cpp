#include "app/ModuleProviderRegistration.h"

#include "app/APIProxyModuleProvider.h"
#include "app/ClientModuleProvider.h"
#include "app/ControlProxyModuleProvider.h"
#include "app/MiscProxyModuleProvider.h"
#include "app/PersistenceProxyModuleProvider.h"
#include "app/RemoteModuleProvider.h"
#include "libs/injector/ModuleProviders.h"
#include "libs/injector/core/ModuleProviders.h"

#include <memory>

namespace orvane::client {

void registerRemoteModuleProviders()
{
    using common::ModuleProviders;
    ModuleProviders::remoteModuleProvider = std::make_shared<remote::RemoteModuleProvider>();
    ModuleProviders::apiProxyModuleProvider = std::make_shared<remote::APIProxyModuleProvider>();
    ModuleProviders::controlProxyModuleProvider = std::make_shared<remote::ControlProxyModuleProvider>();
    ModuleProviders::miscProxyModuleProvider = std::make_shared<remote::MiscProxyModuleProvider>();
    ModuleProviders::persistenceProxyModuleProvider = std::make_shared<remote::PersistenceProxyModuleProvider>();
}

void registerClientModuleProvider()
{
    core::ModuleProviders::clientServiceProvider = std::make_shared<ClientModuleProvider>();
}

} // namespace orvane::client
