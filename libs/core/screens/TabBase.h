#pragma once

#include "libs/core/screens/ITabBase.h"
#include "libs/core/screens/UIComponentBase.h"
#include "libs/tasks/TaskManager.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace orvane::client {

class EntityManager;

// Base of every tab: a child widget of its page whose tasks also count for the page.
// `initialize` runs loadData to its end, then initModels and initUi, and announces
// initializationFinished; the tab keeps an edited entity manager paired with an unedited one.
class TabBase : public QWidget,
                public UIComponentBase,
                public sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledChild>,
                public virtual common::ITabBase
{
    Q_OBJECT

public:
    enum RevertMode : int
    {
        ReloadData = 0, // drop local state and load the tab again
    };

    using Step = std::function<void(std::shared_ptr<sqnd::common::AsyncTask>)>;

    explicit TabBase(common::ITabPageBase* page);
    ~TabBase() override;

    // `whenLoaded` runs once the first load has ended, well or not.
    void initialize(std::function<void()> whenLoaded = {});
    bool isInitialized() const { return initialized; }

    std::shared_ptr<sqnd::common::AsyncTask> loadData() override;
    std::shared_ptr<sqnd::common::AsyncTask> reloadData() override;
    QWidget* widget() override;
    common::ITabPageBase* page() const override;

    // Reloads the tab: `before` runs while the old data is still shown, `after` once the new
    // data is in. Either may be empty.
    void revert(Step before = {}, Step after = {}, RevertMode mode = ReloadData);
    // Runs `action` once the tab's pending changes are settled (through its page when it has
    // one); false when they were kept.
    bool doAfterSaveOrDiscard(const std::function<void()>& action);

    std::shared_ptr<EntityManager> getEntityManager() const { return entityManager; }
    std::shared_ptr<EntityManager> getReferenceManager() const { return referenceManager; }

protected:
    virtual void initModels();
    virtual void initUi();

    std::shared_ptr<sqnd::common::AsyncTask> createReloadTask() override { return reloadData(); }
    void reloadFinished() override;
    sqnd::common::AbstractTaskManager* componentTaskManager() override
    {
        return static_cast<sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>*>(this);
    }
    QWidget* componentWidget() override { return this; }

private:
    void completeSetUp();

    common::ITabPageBase* hostPage = nullptr;
    std::shared_ptr<EntityManager> referenceManager;
    std::shared_ptr<EntityManager> entityManager;
    bool initialized = false;
    bool initializing = false;
};

} // namespace orvane::client
