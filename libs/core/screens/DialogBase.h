#pragma once

#include "libs/core/screens/IDialogBase.h"
#include "libs/core/screens/UIComponentBase.h"
#include "libs/core/screens/ValidatedBase.h"
#include "libs/tasks/TaskManager.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class QDialogButtonBox;

namespace orvane::client::core {
class IAuthContext;
}

namespace orvane::client {

class EntityManager;
class LockManager;

// Base of every dialog. `initialize` runs applyPageArgs, addLocks, loadData and, once the load
// has finished, initModels and initUi; then it takes the declared locks and announces
// initializationFinished. OK runs the validation, then `accepting`, then the `persist` task and
// closes with Accepted once that task succeeded. A failed save keeps the edits, gives the locks
// back and can be retried. The dialog holds an edited entity manager paired with an unedited one
// and a lock manager whose locks it holds while it is open.
class DialogBase : public QDialog,
                   public UIComponentBase,
                   public ValidatedBase,
                   public sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledRoot>,
                   public virtual common::IDialogBase
{
    Q_OBJECT

public:
    explicit DialogBase(QMap<QString, QVariant> pageArgs, QWidget* parent = nullptr);
    ~DialogBase() override;

    QDialog* dialog() override;
    void initialize() override;
    bool isInitialized() const override;

    void accept() override;
    void reject() override;
    void done(int result) override;

    // Hides every button of the dialog's button box but Cancel.
    void showOnlyCancelButton();
    // The operator may not change what the dialog shows: only Cancel stays, nothing is saved.
    void setUnauthorized(bool unauthorized = true);
    bool isReadOnly() const { return readOnly; }
    bool isSaving() const { return saving; }
    // Loads the dialog's data again (the edits are dropped).
    void revert();

    const QMap<QString, QVariant>& getPageArgs() const { return pageArgs; }
    std::shared_ptr<EntityManager> getEntityManager() const { return entityManager; }
    std::shared_ptr<EntityManager> getReferenceManager() const { return referenceManager; }
    LockManager* getLockManager() const { return lockManager; }

protected:
    virtual void applyPageArgs();
    virtual void addLocks();
    // Null when the dialog has nothing to load.
    virtual std::shared_ptr<sqnd::common::AsyncTask> loadData();
    virtual void initModels();
    virtual void initUi();
    // Asked on OK after the validation; false keeps the dialog open.
    virtual bool accepting();
    // The save task of OK; null when there is nothing to send.
    virtual std::shared_ptr<sqnd::common::AsyncTask> persist();
    // Asked before the dialog is rejected; false keeps it open.
    virtual bool rejecting();
    // The box that holds OK and Cancel; by default the first one among the dialog's children.
    virtual QDialogButtonBox* getButtonBox() const;
    virtual void setSaveButtonsEnabled(bool enabled);

    // A failed load shows its message and closes the dialog: there is nothing to edit.
    void handleLoadDataFailure(std::shared_ptr<sqnd::common::AsyncTask> task) override;

    std::shared_ptr<sqnd::common::AsyncTask> createReloadTask() override { return loadData(); }
    sqnd::common::AbstractTaskManager* componentTaskManager() override { return this; }
    QWidget* componentWidget() override { return this; }

private:
    enum class LockPurpose
    {
        None,
        Opening,
        Accepting
    };

    void finishInitialization();
    void onLocksAquired();
    void onLocksFailed(const QStringList& holders);
    void runPersist();

    QMap<QString, QVariant> pageArgs;
    std::shared_ptr<EntityManager> referenceManager;
    std::shared_ptr<EntityManager> entityManager;
    LockManager* lockManager = nullptr;
    LockPurpose lockPurpose = LockPurpose::None;
    bool initialized = false;
    bool initializing = false;
    bool readOnly = false;
    bool saving = false;
};

} // namespace orvane::client
