#include "shell/factories/DialogRegistration.h"

#include "shell/factories/ScreenFactoryBinder.h"

namespace orvane::client {

// One row per dialog class that exists, in the fixed registration order of the dialog table;
// each dialog's own work adds its row here, e.g.
//   ScreenFactoryBinder::bindDialog<common::IUploadDelayedDialog, UploadDelayedDialog, std::tuple<>,
//                                   RemoteService<common::IUploadAPIService>>();
// tests/shell keeps the full table and lists the rows still waiting for their dialog.
void registerDialogs()
{
}

} // namespace orvane::client
