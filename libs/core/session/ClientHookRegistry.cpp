#include "libs/core/session/ClientHookRegistry.h"

namespace orvane::client::core {

void ClientHookRegistry::mainWindowReady(IMainWindow* window)
{
    mainWindow = window;
}

void ClientHookRegistry::registerLoginDialog(ILoginDialog* dialog)
{
    loginDialog = dialog;
}

} // namespace orvane::client::core
