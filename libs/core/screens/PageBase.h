#pragma once

#include "libs/core/screens/IPageBase.h"
#include "libs/core/screens/UIComponentBase.h"
#include "libs/tasks/TaskManager.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace sqnd::common {
class AsyncTaskService;
}

namespace orvane::client::core {
class SessionServiceBundle;
}

namespace orvane::client {

// Base of every page. It keeps the session's services, the task service and the page-argument
// map it was opened with, and is the root task manager of its tabs.
// Still to come with the entity library: initialize(SavedPage), serialize and the
// load/save flow over the page's entity managers.
class PageBase : public QWidget,
                 public UIComponentBase,
                 public sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledRoot>,
                 public virtual common::IPageBase
{
    Q_OBJECT

public:
    PageBase(std::shared_ptr<core::SessionServiceBundle> sessionServices,
             std::shared_ptr<sqnd::common::AsyncTaskService> taskService, QMap<QString, QVariant> pageArgs);
    ~PageBase() override;

    std::shared_ptr<sqnd::common::AsyncTask> loadData() override;
    std::shared_ptr<sqnd::common::AsyncTask> reloadData() override;
    std::shared_ptr<sqnd::common::AsyncTask> persist() override;
    QWidget* widget() override;
    void deinitialize() override;
    bool isInitialized() const override;
    bool canLeavePage() override;
    bool getHasPendingManagedTask() const override;
    sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* taskManager() override;

    const QMap<QString, QVariant>& getPageArgs() const { return pageArgs; }
    std::shared_ptr<core::SessionServiceBundle> getSessionServices() const { return sessionServices; }

protected:
    void setInitialized(bool value) { initialized = value; }
    void pendingManagedTaskChanged(bool hasPending) override;

private:
    std::shared_ptr<core::SessionServiceBundle> sessionServices;
    QMap<QString, QVariant> pageArgs;
    bool initialized = false;
};

} // namespace orvane::client
