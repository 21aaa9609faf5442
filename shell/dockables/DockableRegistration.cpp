#include "shell/dockables/DockableRegistration.h"

#include "shell/factories/ScreenFactoryBinder.h"

namespace orvane::client {

// One row per dockable class that exists, in registration order, e.g.
//   ScreenFactoryBinder::bindDockableWidget<common::IUserDatasheet, UserDatasheet,
//       std::tuple<QMap<QString, QVariant>, bool, QWidget*>, RemoteService<common::IUsersAPIService>, ...>();
// Each widget's screen issue adds its row.
void registerDockableWidgets()
{
}

} // namespace orvane::client
