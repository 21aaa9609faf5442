#include "libs/core/screens/PageBase.h"

#include "libs/core/screens/IPageBaseMeta.h"
#include "libs/core/widgets/MessageBoxPresenter.h"
#include "libs/store/EntityManager.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"

#include <QMetaObject>

namespace orvane::client {

PageBase::PageBase(std::shared_ptr<core::SessionServiceBundle> sessionServices,
                   std::shared_ptr<sqnd::common::AsyncTaskService> taskService, QMap<QString, QVariant> pageArgs,
                   bool isExternalPage)
    : QWidget(nullptr)
    , sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledRoot>(std::move(taskService))
    , sessionServices(std::move(sessionServices))
    , pageArgs(std::move(pageArgs))
    , referenceManager(std::make_shared<EntityManager>())
    , entityManager(std::make_shared<EntityManager>(referenceManager, nullptr))
    , externalPage(isExternalPage)
{
    replaceCarrier(new common::details::IPageBaseMeta());
}

PageBase::~PageBase()
{
    retire();
    // The tasks may still need the page's members while the exit policy runs.
    finishManagedTasks();
}

void PageBase::initialize(const db::SavedPage& savedPage)
{
    if (initialized || initializing)
        return;
    initializing = true;
    initialSavedPage = savedPage;
    applyPageArgs();
    startLoad([this]() { return loadData(); }, [this]() { completeSetUp(); },
              [this]() {
                  // Usable again: a revert loads anew and completes the set-up.
                  initializing = false;
              });
}

void PageBase::completeSetUp()
{
    initializing = true;
    initModels();
    initUi(initialSavedPage);
    initToolBar();
    finishInitialization(initialSavedPage);
}

void PageBase::finishInitialization(const db::SavedPage&)
{
    announceInitialized();
}

void PageBase::announceInitialized()
{
    initializing = false;
    initialized = true;
    updateToolBar();
    QMetaObject::invokeMethod(carrierObject(), "initializationFinished", Qt::DirectConnection);
}

void PageBase::reloadFinished()
{
    // A reload that replaced a failed or superseded first load completes the set-up.
    if (!initialized) {
        completeSetUp();
        return;
    }
    updateToolBar();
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
    return doAfterSaveOrDiscard([]() {});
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

bool PageBase::save()
{
    if (unauthorized || saving)
        return false;
    std::shared_ptr<sqnd::common::AsyncTask> task = persist();
    if (!task)
        return false;
    saving = true;
    task->onFinished(whileAlive([this](std::shared_ptr<sqnd::common::AsyncTask>) {
                         saving = false;
                         // Only a save that went through drops the local state.
                         std::function<void()> next = std::move(afterSave);
                         afterSave = nullptr;
                         revert();
                         if (next)
                             next();
                     }),
                     true);
    task->onFailed(whileAlive([this](std::shared_ptr<sqnd::common::AsyncTask> failed) {
                       saving = false;
                       afterSave = nullptr;
                       handleSaveDataFailure(failed);
                   }),
                   true);
    task->onEnded(whileAlive([this](std::shared_ptr<sqnd::common::AsyncTask>, bool) { saving = false; }), true);
    task->runManaged(this);
    return true;
}

void PageBase::revert()
{
    dropDeferredReload();
    clearChanged();
    refresh();
}

void PageBase::discard()
{
    revert();
}

void PageBase::updateToolBar()
{
}

bool PageBase::doAfterSaveOrDiscard(const std::function<void()>& action)
{
    if (!hasChanges()) {
        if (action)
            action();
        return true;
    }
    core::MessageBoxPresenter::Request request;
    request.parent = this;
    request.icon = QMessageBox::Question;
    request.title = tr("Unsaved changes");
    request.text = tr("There are unsaved changes. Do you want to save them?");
    request.buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Save;
    const core::MessageBoxPresenter::Answer answer = core::MessageBoxPresenter::show(request);
    if (answer.abandoned)
        return false;
    if (answer.button == QMessageBox::Discard) {
        revert();
        if (action)
            action();
        return true;
    }
    if (answer.button != QMessageBox::Save)
        return false;
    // The action follows only a save that went through; a failed one keeps the edits.
    afterSave = action;
    if (!save()) {
        afterSave = nullptr;
        return false;
    }
    return true;
}

void PageBase::setUnauthorized(bool value)
{
    unauthorized = value;
    updateToolBar();
}

void PageBase::initModels()
{
}

void PageBase::initUi(const db::SavedPage&)
{
}

void PageBase::initToolBar()
{
}

void PageBase::applyPageArgs()
{
}

} // namespace orvane::client

#include "moc_PageBase.cpp"
