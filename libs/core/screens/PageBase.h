#pragma once

#include "libs/core/factory/UIFactory.h"
#include "libs/core/screens/IPageBase.h"
#include "libs/core/screens/SavedPage.h"
#include "libs/core/screens/UIComponentBase.h"
#include "libs/tasks/TaskManager.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <tuple>
#include <typeindex>

namespace sqnd::common {
class AsyncTaskService;
}

namespace orvane::client::core {
class SessionServiceBundle;
class IAuthContext;
}

namespace orvane::client {

class EntityManager;

// Base of every page. `initialize` runs loadData to its end, then initModels, initUi (with the
// saved page) and initToolBar, and announces initializationFinished. The page keeps an edited
// entity manager paired with an unedited one, the session's services, the task service and the
// page-argument map it was opened with, and is the root task manager of its tabs.
class PageBase : public QWidget,
                 public UIComponentBase,
                 public sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledRoot>,
                 public virtual common::IPageBase
{
    Q_OBJECT

public:
    PageBase(std::shared_ptr<core::SessionServiceBundle> sessionServices,
             std::shared_ptr<sqnd::common::AsyncTaskService> taskService, QMap<QString, QVariant> pageArgs,
             bool isExternalPage = false);
    ~PageBase() override;

    void initialize(const db::SavedPage& savedPage) override;
    std::shared_ptr<sqnd::common::AsyncTask> loadData() override;
    std::shared_ptr<sqnd::common::AsyncTask> reloadData() override;
    std::shared_ptr<sqnd::common::AsyncTask> persist() override;
    QWidget* widget() override;
    void deinitialize() override;
    bool isInitialized() const override;
    bool canLeavePage() override;
    bool getHasPendingManagedTask() const override;
    sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* taskManager() override;
    bool save() override;
    void revert() override;
    void updateToolBar() override;
    void discard();

    // Runs `action` once the pending changes are saved or discarded (asking the operator when
    // there are any); false when the operator kept them and `action` did not run.
    bool doAfterSaveOrDiscard(const std::function<void()>& action);

    // Opens the dialog of interface I once the page's changes are settled; `handOver` receives
    // the built dialog before it is shown. When the operator keeps the changes, I leaves the open
    // dialogs again and false is answered.
    template <typename I, typename... Args>
    bool openDialog(const std::function<void(I*)>& handOver, Args... args);

    // The page's operator may not use it: nothing is saved and the page is read-only.
    void setUnauthorized(bool unauthorized = true);
    bool isUnauthorized() const { return unauthorized; }
    bool isReadOnly() const { return unauthorized; }

    const QMap<QString, QVariant>& getPageArgs() const { return pageArgs; }
    std::shared_ptr<core::SessionServiceBundle> getSessionServices() const { return sessionServices; }
    bool isExternalPage() const { return externalPage; }
    std::shared_ptr<EntityManager> getEntityManager() const { return entityManager; }
    std::shared_ptr<EntityManager> getReferenceManager() const { return referenceManager; }

protected:
    virtual void initModels();
    virtual void initUi(const db::SavedPage& savedPage);
    virtual void initToolBar();
    virtual void applyPageArgs();
    // After the page's own load and set-up; a tabbed page first builds its tabs here.
    virtual void finishInitialization(const db::SavedPage& savedPage);
    void announceInitialized();
    const db::SavedPage& getInitialSavedPage() const { return initialSavedPage; }

    void setInitialized(bool value) { initialized = value; }
    void pendingManagedTaskChanged(bool hasPending) override;

    std::shared_ptr<sqnd::common::AsyncTask> createReloadTask() override { return reloadData(); }
    void reloadFinished() override;
    sqnd::common::AbstractTaskManager* componentTaskManager() override { return this; }
    QWidget* componentWidget() override { return this; }

private:
    void completeSetUp();

    std::shared_ptr<core::SessionServiceBundle> sessionServices;
    db::SavedPage initialSavedPage;
    QMap<QString, QVariant> pageArgs;
    std::shared_ptr<EntityManager> referenceManager;
    std::shared_ptr<EntityManager> entityManager;
    bool externalPage = false;
    bool initialized = false;
    bool initializing = false;
    bool unauthorized = false;
    bool saving = false;
    std::function<void()> afterSave;
};

template <typename I, typename... Args>
bool PageBase::openDialog(const std::function<void(I*)>& handOver, Args... args)
{
    const std::type_index type(typeid(I));
    sqnd::any arguments{std::tuple<std::decay_t<Args>...>(std::move(args)...)};
    const bool done = doAfterSaveOrDiscard([this, type, arguments, handOver]() {
        UIFactory::openDialogBase(type, this, arguments, [handOver](common::IDialogBase* dialog) {
            if (handOver)
                handOver(dynamic_cast<I*>(dialog));
        });
    });
    if (!done)
        UIFactory::openedDialogs.removeAll(type);
    return done;
}

} // namespace orvane::client
