#include "app/ClientModuleProvider.h"

#include "app/ResourceStylesheetLoader.h"
#include "app/ThreadWatcherService.h"
#include "libs/common/ServerControlService.h"
#include "libs/core/files/FileDialogHandler.h"
#include "libs/core/session/AdminPreferenceCache.h"
#include "libs/core/session/AlertsManager.h"
#include "libs/core/session/AuthContext.h"
#include "libs/core/session/ClientHookRegistry.h"
#include "libs/core/session/ClientPluginLoader.h"
#include "libs/services/IMonitorAPIService.h"
#include "libs/services/ISettingsAPIService.h"
#include "libs/services/IUploadAPIService.h"
#include "libs/core/factory/ServiceKeys.h"
#include "libs/core/session/TaskRegistry.h"
#include "libs/injector/Bindings.h"
#include "libs/injector/SessionScope.h"
#include "libs/injector/SingletonScope.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"
#include "libs/services/IAdditionalAPIService.h"
#include "shell/mainwindow/MainWindowProvider.h"

namespace orvane::client {

void ClientModuleProvider::configure(sauce::Bindings& bindings)
{
    bindings.bind<sqnd::common::AsyncTaskService>().in<sauce::SingletonScope>().to<sqnd::common::AsyncTaskService()>();
    bindings.bind<common::ServerControlService>().in<sauce::SingletonScope>().to<common::ServerControlService()>();
    bindings.bind<common::IThreadWatcherService>().in<sauce::SingletonScope>().to<ThreadWatcherService()>();
    // The login dialog, built before any session, needs both.
    bindings.bind<core::ClientPluginLoader>().in<sauce::SingletonScope>().to<core::ClientPluginLoader()>();
    bindings.bind<core::IClientHookRegistry>().in<sauce::SingletonScope>().to<core::ClientHookRegistry()>();
    // One loader: the application applies the style sheet of the instance the main window sees.
    bindings.bind<core::IStylesheetLoader>().in<sauce::SingletonScope>().to<ResourceStylesheetLoader()>();
    bindings.bind<core::IFileDialogHandler>().in<sauce::SingletonScope>().to<core::FileDialogHandler()>();

    // One operator's session: built when the session scope is entered, gone when it is left.
    bindings.bind<core::IAuthContext>().in<sauce::SessionScope>().to<core::AuthContext()>();
    bindings.bind<core::IAdminPreferenceCache>()
        .in<sauce::SessionScope>()
        .to<core::AdminPreferenceCache(core::IAuthContext)>();
    bindings.bind<core::IAlertsManager>().in<sauce::SessionScope>().to<core::AlertsManager()>();
    bindings.bind<core::ITaskRegistry>().in<sauce::SessionScope>().to<core::TaskRegistry()>();
    bindings.bind<core::IMainWindow>()
        .in<sauce::SessionScope>()
        .toProvider<MainWindowProvider(RemoteService<common::IMonitorAPIService>, RemoteService<common::ISettingsAPIService>,
                                       RemoteService<common::IAdditionalAPIService>, RemoteService<common::IUploadAPIService>,
                                       core::IStylesheetLoader, core::IAuthContext, core::IAdminPreferenceCache,
                                       core::IAlertsManager, core::ITaskRegistry, core::IClientHookRegistry)>();
}

} // namespace orvane::client
