#pragma once

#include "libs/core/session/IClientHookRegistryMeta.h"
#include "libs/tasks/ITypedClientService.h"

namespace orvane::client::core {

class IMainWindow;
class ILoginDialog;

// Hooks of client plug-ins into the session.
class IClientHookRegistry : public sqnd::common::ITypedClientService<IClientHookRegistry, details::IClientHookRegistryMeta>
{
public:
    ~IClientHookRegistry() override = default;

    // The main window has finished its start-up.
    virtual void mainWindowReady(IMainWindow* mainWindow) = 0;
    // The login dialog exists; it lives for the whole process.
    virtual void registerLoginDialog(ILoginDialog* /*loginDialog*/) {}
};

} // namespace orvane::client::core
