#include "libs/core/screens/DockableWidgetBase.h"

#include "libs/core/screens/IDockableWidgetBaseMeta.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"

#include <QMetaObject>

namespace orvane::client {

DockableWidgetBase::DockableWidgetBase(sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* manager,
                                       QWidget* parent)
    : QWidget(parent)
    , sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledChild>(manager)
{
    replaceCarrier(new common::details::IDockableWidgetBaseMeta());
}

DockableWidgetBase::~DockableWidgetBase()
{
    retire();
    finishManagedTasks();
}

void DockableWidgetBase::initialize()
{
    runInitialization();
}

// Docked or in a window, the widget is set up the same way; only its container differs.
void DockableWidgetBase::initializeDocked()
{
    runInitialization();
}

void DockableWidgetBase::runInitialization()
{
    if (initialized)
        return;
    initialized = true;
    initModels();
    initUi();
    auto announce = [this]() {
        QMetaObject::invokeMethod(carrierObject(), "initializationFinished", Qt::DirectConnection);
    };
    startLoad([this]() { return loadData(); }, announce);
}

void DockableWidgetBase::save(std::function<void(std::shared_ptr<sqnd::common::AsyncTask>)> onStarted,
                              std::shared_ptr<sqnd::common::AsyncTask> before)
{
    std::shared_ptr<sqnd::common::AsyncTask> task = persist();
    if (!task)
        return;
    if (before && getTaskService())
        task = getTaskService()->createSequence({before, task});
    task->onFinished(whileAlive([this](std::shared_ptr<sqnd::common::AsyncTask>) {
                         dropDeferredReload();
                         clearChanged();
                     }),
                     true);
    task->onFailed(whileAlive([this](std::shared_ptr<sqnd::common::AsyncTask> failed) { handleSaveDataFailure(failed); }),
                   true);
    if (onStarted)
        onStarted(task);
    task->runManaged(this);
}

void DockableWidgetBase::revert()
{
    dropDeferredReload();
    clearChanged();
    refresh();
}

void DockableWidgetBase::closeMe()
{
    if (!canClose())
        return;
    QMetaObject::invokeMethod(carrierObject(), "closeMe", Qt::DirectConnection);
}

QWidget* DockableWidgetBase::widget()
{
    return this;
}

QString DockableWidgetBase::getContainerTitle() const
{
    return windowTitle();
}

bool DockableWidgetBase::needContainerHeader() const
{
    return true;
}

bool DockableWidgetBase::needContainerButtonbox() const
{
    return false;
}

std::shared_ptr<sqnd::common::AsyncTask> DockableWidgetBase::persist()
{
    return nullptr;
}

bool DockableWidgetBase::canClose()
{
    for (const std::function<bool()>& blocker : leaveBlockers)
        if (blocker && !blocker())
            return false;
    return true;
}

void DockableWidgetBase::setContainer(QWidget* newContainer)
{
    container = newContainer;
}

void DockableWidgetBase::setWindowFocus()
{
    QWidget* target = container ? container.data() : window();
    target->raise();
    target->activateWindow();
}

void DockableWidgetBase::registerLeaveBlocker(std::function<bool()> blocker)
{
    leaveBlockers.append(std::move(blocker));
}

void DockableWidgetBase::initModels()
{
}

void DockableWidgetBase::initUi()
{
}

} // namespace orvane::client

#include "moc_DockableWidgetBase.cpp"
