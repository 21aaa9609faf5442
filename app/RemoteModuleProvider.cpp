#include "app/RemoteModuleProvider.h"

#include "libs/injector/Bindings.h"
#include "libs/injector/SingletonScope.h"
#include "libs/remote/SignalClient.h"

namespace orvane::remote {

void RemoteModuleProvider::configure(sauce::Bindings& bindings)
{
    bindings.bind<SignalClient>().in<sauce::SingletonScope>().to<SignalClient()>();
}

} // namespace orvane::remote
