#pragma once

#include "libs/common/ServerControlService.h"
#include "libs/injector/Bindings.h"
#include "libs/injector/ServiceProxy.h"
#include "libs/injector/SingletonScope.h"
#include "libs/remote/SignalClient.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"

namespace orvane::remote {

// One row of a remote provider's table: the interface bound under the ServiceProxy name, one
// proxy per injector, built from the task service, the server control service and the one
// push-channel client.
template <typename Interface, typename Proxy>
void bindServiceProxy(sauce::Bindings& bindings)
{
    bindings.bind<Interface>()
        .template named<common::svctag::ServiceProxy>()
        .template in<sauce::SingletonScope>()
        .template to<Proxy(sqnd::common::AsyncTaskService, common::ServerControlService, SignalClient)>();
}

} // namespace orvane::remote
