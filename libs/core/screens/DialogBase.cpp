#include "libs/core/screens/DialogBase.h"

#include "libs/core/screens/IDialogBaseMeta.h"
#include "libs/core/session/LockManager.h"
#include "libs/store/EntityManager.h"
#include "libs/tasks/AsyncTask.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMetaObject>

namespace orvane::client {

DialogBase::DialogBase(QMap<QString, QVariant> pageArgs, QWidget* parent)
    : QDialog(parent)
    , pageArgs(std::move(pageArgs))
    , referenceManager(std::make_shared<EntityManager>())
    , entityManager(std::make_shared<EntityManager>(referenceManager, nullptr))
    , lockManager(new LockManager(this))
{
    replaceCarrier(new common::details::IDialogBaseMeta());
    connect(lockManager, &LockManager::lockAquired, this, [this]() { onLocksAquired(); });
    connect(lockManager, &LockManager::lockFailed, this, [this](const QStringList& holders) { onLocksFailed(holders); });
}

DialogBase::~DialogBase()
{
    retire();
    finishManagedTasks();
}

QDialog* DialogBase::dialog()
{
    return this;
}

void DialogBase::initialize()
{
    if (initialized || initializing)
        return;
    initializing = true;
    applyPageArgs();
    addLocks();
    startLoad([this]() { return loadData(); }, [this]() { finishInitialization(); },
              [this]() { initializing = false; });
}

bool DialogBase::isInitialized() const
{
    return initialized;
}

void DialogBase::finishInitialization()
{
    if (initialized)
        return;
    initModels();
    initUi();
    initializing = false;
    initialized = true;
    // Locks declared in addLocks or while the models were built are taken together.
    if (!lockManager->getResources().isEmpty() && !readOnly) {
        lockPurpose = LockPurpose::Opening;
        lockManager->aquire();
    }
    QMetaObject::invokeMethod(carrierObject(), "initializationFinished", Qt::DirectConnection);
}

void DialogBase::onLocksAquired()
{
    const LockPurpose purpose = lockPurpose;
    lockPurpose = LockPurpose::None;
    if (purpose == LockPurpose::Accepting)
        runPersist();
}

void DialogBase::onLocksFailed(const QStringList& holders)
{
    const LockPurpose purpose = lockPurpose;
    lockPurpose = LockPurpose::None;
    onFailedLockHandler(holders);
    // Opened without its locks, the dialog can only be looked at.
    if (purpose == LockPurpose::Opening)
        setUnauthorized(true);
    else if (purpose == LockPurpose::Accepting)
        setSaveButtonsEnabled(true);
}

void DialogBase::accept()
{
    if (readOnly || saving || lockPurpose == LockPurpose::Accepting)
        return;
    if (!validateInput() || !accepting())
        return;
    if (!lockManager->getResources().isEmpty() && !lockManager->isLocked()) {
        // The locks went back after a failed save: take them again before sending.
        lockPurpose = LockPurpose::Accepting;
        setSaveButtonsEnabled(false);
        lockManager->aquire();
        return;
    }
    runPersist();
}

void DialogBase::runPersist()
{
    std::shared_ptr<sqnd::common::AsyncTask> task = persist();
    if (!task) {
        clearChanged();
        done(QDialog::Accepted);
        return;
    }
    saving = true;
    setSaveButtonsEnabled(false);
    task->onFinished(whileAlive([this](std::shared_ptr<sqnd::common::AsyncTask>) {
                         saving = false;
                         clearChanged();
                         done(QDialog::Accepted);
                     }),
                     true);
    task->onFailed(whileAlive([this](std::shared_ptr<sqnd::common::AsyncTask> failed) {
                       saving = false;
                       // The edits stay; the locks go back so that others are not kept waiting.
                       lockManager->release();
                       setSaveButtonsEnabled(true);
                       handleSaveDataFailure(failed);
                   }),
                   true);
    task->onEnded(whileAlive([this](std::shared_ptr<sqnd::common::AsyncTask>, bool ok) {
                      if (!ok && saving) {
                          saving = false;
                          setSaveButtonsEnabled(true);
                      }
                  }),
                  true);
    task->runManaged(this);
}

void DialogBase::reject()
{
    if (saving || !rejecting())
        return;
    QDialog::reject();
}

void DialogBase::done(int result)
{
    lockManager->release();
    QDialog::done(result);
}

void DialogBase::revert()
{
    dropDeferredReload();
    clearChanged();
    refresh();
}

void DialogBase::showOnlyCancelButton()
{
    QDialogButtonBox* box = getButtonBox();
    if (!box)
        return;
    for (QAbstractButton* button : box->buttons())
        button->setVisible(box->standardButton(button) == QDialogButtonBox::Cancel);
}

void DialogBase::setUnauthorized(bool unauthorized)
{
    readOnly = unauthorized;
    if (unauthorized)
        showOnlyCancelButton();
}

QDialogButtonBox* DialogBase::getButtonBox() const
{
    return findChild<QDialogButtonBox*>();
}

void DialogBase::setSaveButtonsEnabled(bool enabled)
{
    QDialogButtonBox* box = getButtonBox();
    if (!box)
        return;
    for (QAbstractButton* button : box->buttons()) {
        const QDialogButtonBox::ButtonRole role = box->buttonRole(button);
        if (role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::ApplyRole)
            button->setEnabled(enabled);
    }
}

void DialogBase::applyPageArgs()
{
}

void DialogBase::addLocks()
{
}

std::shared_ptr<sqnd::common::AsyncTask> DialogBase::loadData()
{
    return nullptr;
}

void DialogBase::initModels()
{
}

void DialogBase::initUi()
{
}

bool DialogBase::accepting()
{
    return true;
}

std::shared_ptr<sqnd::common::AsyncTask> DialogBase::persist()
{
    return nullptr;
}

bool DialogBase::rejecting()
{
    return true;
}

void DialogBase::handleLoadDataFailure(std::shared_ptr<sqnd::common::AsyncTask> task)
{
    UIComponentBase::handleLoadDataFailure(std::move(task));
    if (!initialized)
        QDialog::reject();
}

} // namespace orvane::client

#include "moc_DialogBase.cpp"
