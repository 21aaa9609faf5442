#include "app/MiscProxyModuleProvider.h"

#include "app/ServiceProxyBinding.h"
#include "remote/groupa/RemoteAuthenticationService.h"
#include "remote/groups/RemoteSettingsService.h"
#include "remote/small/RemoteEmailService.h"
#include "remote/small/RemoteGetCardService.h"
#include "remote/small/RemoteLifecycleService.h"
#include "remote/small/RemoteResourceLockService.h"

namespace orvane::remote {

void MiscProxyModuleProvider::configure(sauce::Bindings& bindings)
{
    bindServiceProxy<common::IAuthenticationService, RemoteAuthenticationService>(bindings);
    bindServiceProxy<common::IEmailService, RemoteEmailService>(bindings);
    bindServiceProxy<common::IGetCardService, RemoteGetCardService>(bindings);
    bindServiceProxy<common::ILifecycleService, RemoteLifecycleService>(bindings);
    bindServiceProxy<common::IResourceLockService, RemoteResourceLockService>(bindings);
    bindServiceProxy<common::ISettingsService, RemoteSettingsService>(bindings);
    // Rows join as their proxies are built: bindServiceProxy<Interface, Proxy>(bindings);
}

} // namespace orvane::remote
