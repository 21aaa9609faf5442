#pragma once

#include "libs/core/session/IClientHookRegistry.h"

namespace orvane::client::core {

// The hook registry of a client without plug-ins: it remembers the login dialog and the main
// window so that plug-ins loaded later could reach them.
class ClientHookRegistry : public IClientHookRegistry
{
public:
    ClientHookRegistry() = default;
    ~ClientHookRegistry() override = default;

    void mainWindowReady(IMainWindow* mainWindow) override;
    void registerLoginDialog(ILoginDialog* loginDialog) override;

    ILoginDialog* getLoginDialog() const { return loginDialog; }
    IMainWindow* getMainWindow() const { return mainWindow; }

private:
    ILoginDialog* loginDialog = nullptr;
    IMainWindow* mainWindow = nullptr;
};

} // namespace orvane::client::core
