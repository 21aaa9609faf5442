#include "shell/factories/PageRegistration.h"

#include "shell/factories/ScreenFactoryBinder.h"

namespace orvane::client {

// One row per page class that exists, in the order of the page table, e.g.
//   ScreenFactoryBinder::bindPage<common::IDashboardPage, DashboardPage, core::SessionServiceBundle,
//                                 sqnd::common::AsyncTaskService, RemoteService<common::IMonitorAPIService>, ...>();
// A menu page's creator is pageSubmenuCreator<I>(), which the menu registration stores.
void registerPageFactories()
{
}

} // namespace orvane::client
