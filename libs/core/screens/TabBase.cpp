#include "libs/core/screens/TabBase.h"

#include "libs/core/screens/ITabBaseMeta.h"
#include "libs/core/screens/ITabPageBase.h"
#include "libs/core/screens/PageBase.h"
#include "libs/store/EntityManager.h"
#include "libs/tasks/AsyncTask.h"

#include <QMetaObject>

namespace orvane::client {

TabBase::TabBase(common::ITabPageBase* page)
    : QWidget(page ? page->widget() : nullptr)
    , sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledChild>(page ? page->taskManager() : nullptr)
    , hostPage(page)
    , referenceManager(std::make_shared<EntityManager>())
    , entityManager(std::make_shared<EntityManager>(referenceManager, nullptr))
{
    replaceCarrier(new common::details::ITabBaseMeta());
}

TabBase::~TabBase()
{
    retire();
    finishManagedTasks();
}

void TabBase::initialize(std::function<void()> whenLoaded)
{
    if (initialized || initializing)
        return;
    initializing = true;
    startLoad([this]() { return loadData(); },
              [this, whenLoaded]() {
                  completeSetUp();
                  if (whenLoaded)
                      whenLoaded();
              },
              [this, whenLoaded]() {
                  initializing = false;
                  if (whenLoaded)
                      whenLoaded();
              });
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

void TabBase::revert(Step before, Step after, RevertMode)
{
    dropDeferredReload();
    clearChanged();
    auto started = std::make_shared<std::weak_ptr<sqnd::common::AsyncTask>>();
    startLoad(
        [this, started, before]() {
            std::shared_ptr<sqnd::common::AsyncTask> task = reloadData();
            *started = task;
            if (before)
                before(task);
            return task;
        },
        [this, started, after]() {
            completeSetUp();
            if (after)
                after(started->lock());
        });
}

void TabBase::completeSetUp()
{
    if (initialized)
        return;
    initModels();
    initUi();
    initializing = false;
    initialized = true;
    QMetaObject::invokeMethod(carrierObject(), "initializationFinished", Qt::DirectConnection);
}

void TabBase::reloadFinished()
{
    completeSetUp();
}

bool TabBase::doAfterSaveOrDiscard(const std::function<void()>& action)
{
    if (auto* owner = dynamic_cast<PageBase*>(hostPage))
        return owner->doAfterSaveOrDiscard(action);
    if (action)
        action();
    return true;
}

void TabBase::initModels()
{
}

void TabBase::initUi()
{
}

} // namespace orvane::client

#include "moc_TabBase.cpp"
