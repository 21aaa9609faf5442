#include "shell/factories/TabRegistration.h"

#include "shell/factories/ScreenFactoryBinder.h"

namespace orvane::client {

// One row per tab class that exists, in the order of the tab table, e.g.
//   ScreenFactoryBinder::bindTab<common::IDoorsTab, DoorsTab, std::tuple<>,
//                                RemoteService<common::IAccessControlAPIService>>();
void registerTabFactories()
{
}

} // namespace orvane::client
