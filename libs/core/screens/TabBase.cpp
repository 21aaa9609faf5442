#include "libs/core/screens/TabBase.h"

#include "libs/core/screens/ITabBaseMeta.h"
#include "libs/core/screens/ITabPageBase.h"
#include "libs/tasks/AsyncTask.h"

namespace orvane::client {

TabBase::TabBase(common::ITabPageBase* page)
    : QWidget(page ? page->widget() : nullptr)
    , sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledChild>(page ? page->taskManager() : nullptr)
    , hostPage(page)
{
    replaceCarrier(new common::details::ITabBaseMeta());
}

TabBase::~TabBase()
{
    finishManagedTasks();
}

std::shared_ptr<sqnd::common::AsyncTask> TabBase::loadData()
{
    return nullptr;
}

std::shared_ptr<sqnd::common::AsyncTask> TabBase::reloadData()
{
    return loadData();
}

QWidget* TabBase::widget()
{
    return this;
}

common::ITabPageBase* TabBase::page() const
{
    return hostPage;
}

} // namespace orvane::client

#include "moc_TabBase.cpp"
