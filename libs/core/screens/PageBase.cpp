#include "libs/core/screens/PageBase.h"

#include "libs/core/screens/IPageBaseMeta.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"

namespace orvane::client {

PageBase::PageBase(std::shared_ptr<core::SessionServiceBundle> sessionServices,
                   std::shared_ptr<sqnd::common::AsyncTaskService> taskService, QMap<QString, QVariant> pageArgs)
    : QWidget(nullptr)
    , sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledRoot>(std::move(taskService))
    , sessionServices(std::move(sessionServices))
    , pageArgs(std::move(pageArgs))
{
    replaceCarrier(new common::details::IPageBaseMeta());
}

PageBase::~PageBase()
{
    // The tasks still need the page's members while the exit policy runs.
    finishManagedTasks();
}

std::shared_ptr<sqnd::common::AsyncTask> PageBase::loadData()
{
    return nullptr;
}

std::shared_ptr<sqnd::common::AsyncTask> PageBase::reloadData()
{
    return loadData();
}

std::shared_ptr<sqnd::common::AsyncTask> PageBase::persist()
{
    return nullptr;
}

QWidget* PageBase::widget()
{
    return this;
}

void PageBase::deinitialize()
{
    finishManagedTasks();
    initialized = false;
}

bool PageBase::isInitialized() const
{
    return initialized;
}

bool PageBase::canLeavePage()
{
    return true;
}

bool PageBase::getHasPendingManagedTask() const
{
    return hasPendingManagedTask();
}

void PageBase::pendingManagedTaskChanged(bool hasPending)
{
    if (auto* carrier = qobject_cast<common::details::IPageBaseMeta*>(carrierObject()))
        emit carrier->hasPendingManagedTaskUpdated(hasPending);
}

sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* PageBase::taskManager()
{
    return this;
}

} // namespace orvane::client

#include "moc_PageBase.cpp"
