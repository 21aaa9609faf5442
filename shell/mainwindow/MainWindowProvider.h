#pragma once

#include "libs/core/window/IMainWindow.h"
#include "libs/injector/AbstractProvider.h"

#include <memory>

namespace orvane::common {
class IAdditionalAPIService;
class IMonitorAPIService;
class ISettingsAPIService;
class IUploadAPIService;
}

namespace orvane::client::core {
class IAdminPreferenceCache;
class IAlertsManager;
class IAuthContext;
class IClientHookRegistry;
class IStylesheetLoader;
class ITaskRegistry;
}

namespace orvane::client {

// Builds the session's main window (bound in the session scope under IMainWindow). The window
// is taken down with deleteLater when the session lets go of it.
class MainWindowProvider : public sauce::AbstractProvider<core::IMainWindow>
{
public:
    // Set by the application before the session's window is requested.
    static inline int* currentLanguage = nullptr;
    static inline bool mustChangePassword = false;

    MainWindowProvider(std::shared_ptr<common::IMonitorAPIService> monitorService,
                       std::shared_ptr<common::ISettingsAPIService> settingsService,
                       std::shared_ptr<common::IAdditionalAPIService> additionalService,
                       std::shared_ptr<common::IUploadAPIService> uploadService,
                       std::shared_ptr<core::IStylesheetLoader> stylesheetLoader,
                       std::shared_ptr<core::IAuthContext> authContext,
                       std::shared_ptr<core::IAdminPreferenceCache> adminPreferences,
                       std::shared_ptr<core::IAlertsManager> alertsManager,
                       std::shared_ptr<core::ITaskRegistry> taskRegistry,
                       std::shared_ptr<core::IClientHookRegistry> clientHookRegistry);

    core::IMainWindow* provide() override;
    void dispose(core::IMainWindow* window) override;

private:
    std::shared_ptr<common::IMonitorAPIService> monitorService;
    std::shared_ptr<common::ISettingsAPIService> settingsService;
    std::shared_ptr<common::IAdditionalAPIService> additionalService;
    std::shared_ptr<common::IUploadAPIService> uploadService;
    std::shared_ptr<core::IStylesheetLoader> stylesheetLoader;
    std::shared_ptr<core::IAuthContext> authContext;
    std::shared_ptr<core::IAdminPreferenceCache> adminPreferences;
    std::shared_ptr<core::IAlertsManager> alertsManager;
    std::shared_ptr<core::ITaskRegistry> taskRegistry;
    std::shared_ptr<core::IClientHookRegistry> clientHookRegistry;
};

} // namespace orvane::client
