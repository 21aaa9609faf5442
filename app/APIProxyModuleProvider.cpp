#include "app/APIProxyModuleProvider.h"

#include "app/ServiceProxyBinding.h"

namespace orvane::remote {

void APIProxyModuleProvider::configure(sauce::Bindings& /*bindings*/)
{
    // Rows join as their proxies are built: bindServiceProxy<Interface, Proxy>(bindings);
}

} // namespace orvane::remote
