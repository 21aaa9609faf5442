#include "app/PersistenceProxyModuleProvider.h"

#include "app/ServiceProxyBinding.h"
#include "remote/small/RemoteEntitySignalService.h"

namespace orvane::remote {

void PersistenceProxyModuleProvider::configure(sauce::Bindings& bindings)
{
    bindServiceProxy<common::IEntitySignalService, RemoteEntitySignalService>(bindings);
    // Rows join as their proxies are built: bindServiceProxy<Interface, Proxy>(bindings);
}

} // namespace orvane::remote
