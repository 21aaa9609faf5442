#include "app/ClientModuleProvider.h"

#include "app/InterimPushChannelControl.h"
#include "app/ResourceStylesheetLoader.h"
#include "app/ThreadWatcherService.h"
#include "libs/common/ServerControlService.h"
#include "libs/injector/Bindings.h"
#include "libs/injector/SingletonScope.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"

namespace orvane::client {

void ClientModuleProvider::configure(sauce::Bindings& bindings)
{
    bindings.bind<sqnd::common::AsyncTaskService>().in<sauce::SingletonScope>().to<sqnd::common::AsyncTaskService()>();
    bindings.bind<common::ServerControlService>().in<sauce::SingletonScope>().to<common::ServerControlService()>();
    bindings.bind<ResourceStylesheetLoader>().in<sauce::SingletonScope>().to<ResourceStylesheetLoader()>();
    bindings.bind<common::IThreadWatcherService>().in<sauce::SingletonScope>().to<ThreadWatcherService()>();
    bindings.bind<IPushChannelControl>()
        .in<sauce::SingletonScope>()
        .to<InterimPushChannelControl(sqnd::common::AsyncTaskService)>();
}

} // namespace orvane::client
