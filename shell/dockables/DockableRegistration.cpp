#include "shell/dockables/DockableRegistration.h"

#include "shell/factories/ScreenFactoryBinder.h"

namespace orvane::client {

// One row per dockable class that exists, in the order of the dockable table, e.g.
//   ScreenFactoryBinder::bindDockableWidget<common::IDoorDatasheet, DoorDatasheet,
//       std::tuple<QMap<QString, QVariant>, bool, QWidget*>, RemoteService<common::ISettingsAPIService>,
//       RemoteService<common::IMonitorAPIService>, RemoteService<common::IEntitySignalService>>();
// Services of the server go under RemoteService<>, client-core services and the task service
// plainly. The venue tickets and assignment planner widgets, whose tuples carry no parent, end
// their constructors with a parent defaulting to null, which their factories leave alone. The
// client-core classes with non-public constructors befriend their ScreenFactory. Each widget's
// screen issue adds its row; the dockable table test lists the rows still waiting.
void registerDockableWidgets()
{
}

} // namespace orvane::client
