#include "libs/core/screens/TabPageBase.h"

#include "libs/core/screens/ITabBase.h"

namespace orvane::client {

TabPageBase::TabPageBase(std::shared_ptr<core::SessionServiceBundle> sessionServices,
                         std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                         QMap<QString, QVariant> pageArgs)
    : PageBase(std::move(sessionServices), std::move(taskService), std::move(pageArgs))
{
}

TabPageBase::~TabPageBase() = default;

void TabPageBase::addTab(common::ITabBase* tab)
{
    if (tab && !tabs.contains(tab))
        tabs.append(tab);
}

} // namespace orvane::client

#include "moc_TabPageBase.cpp"
