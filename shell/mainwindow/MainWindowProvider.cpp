#include "shell/mainwindow/MainWindowProvider.h"

#include "shell/mainwindow/MainWindowOrvane.h"

namespace orvane::client {

MainWindowProvider::MainWindowProvider(std::shared_ptr<common::IMonitorAPIService> monitorService,
                                       std::shared_ptr<common::ISettingsAPIService> settingsService,
                                       std::shared_ptr<common::IAdditionalAPIService> additionalService,
                                       std::shared_ptr<common::IUploadAPIService> uploadService,
                                       std::shared_ptr<core::IStylesheetLoader> stylesheetLoader,
                                       std::shared_ptr<core::IAuthContext> authContext,
                                       std::shared_ptr<core::IAdminPreferenceCache> adminPreferences,
                                       std::shared_ptr<core::IAlertsManager> alertsManager,
                                       std::shared_ptr<core::ITaskRegistry> taskRegistry,
                                       std::shared_ptr<core::IClientHookRegistry> clientHookRegistry)
    : monitorService(std::move(monitorService))
    , settingsService(std::move(settingsService))
    , additionalService(std::move(additionalService))
    , uploadService(std::move(uploadService))
    , stylesheetLoader(std::move(stylesheetLoader))
    , authContext(std::move(authContext))
    , adminPreferences(std::move(adminPreferences))
    , alertsManager(std::move(alertsManager))
    , taskRegistry(std::move(taskRegistry))
    , clientHookRegistry(std::move(clientHookRegistry))
{
}

core::IMainWindow* MainWindowProvider::provide()
{
    return new MainWindowOrvane(monitorService, settingsService, additionalService, uploadService, stylesheetLoader,
                                authContext, adminPreferences, alertsManager, taskRegistry, clientHookRegistry,
                                currentLanguage, mustChangePassword);
}

void MainWindowProvider::dispose(core::IMainWindow* window)
{
    if (auto* widget = dynamic_cast<MainWindow*>(window))
        widget->deleteLater();
    else
        delete window;
}

} // namespace orvane::client
