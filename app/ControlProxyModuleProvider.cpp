#include "app/ControlProxyModuleProvider.h"

#include "app/ServiceProxyBinding.h"
#include "remote/small/RemoteDatabaseControlService.h"

namespace orvane::remote {

void ControlProxyModuleProvider::configure(sauce::Bindings& bindings)
{
    bindServiceProxy<common::IDatabaseControlService, RemoteDatabaseControlService>(bindings);
    // Rows join as their proxies are built: bindServiceProxy<Interface, Proxy>(bindings);
}

} // namespace orvane::remote
