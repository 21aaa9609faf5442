#pragma once

#include "libs/core/screens/IDockableWidgetBase.h"
#include "libs/core/screens/UIComponentBase.h"
#include "libs/tasks/TaskManager.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace orvane::client {

// Base of every dockable widget. Its tasks run under its own child task manager, attached to
// the manager that its factory received (the host's, or that of the window it lives in).
class DockableWidgetBase : public QWidget,
                           public UIComponentBase,
                           public sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledChild>,
                           public virtual common::IDockableWidgetBase
{
    Q_OBJECT

public:
    DockableWidgetBase(sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* manager,
                       QWidget* parent = nullptr);
    ~DockableWidgetBase() override;

    void initialize() override;
    void initializeDocked() override;
    void save(std::function<void(std::shared_ptr<sqnd::common::AsyncTask>)> onStarted,
              std::shared_ptr<sqnd::common::AsyncTask> before) override;
    void revert() override;
    QWidget* widget() override;
    QString getContainerTitle() const override;
    bool needContainerHeader() const override;
    bool needContainerButtonbox() const override;
    std::shared_ptr<sqnd::common::AsyncTask> persist() override;
    // True when every registered leave blocker lets the widget go.
    bool canClose() override;
    void setContainer(QWidget* container) override;
    void setWindowFocus() override;

    void registerLeaveBlocker(std::function<bool()> blocker);
    // Asks the host to close the widget (its window, when undocked) unless a leave blocker objects.
    void closeMe();

protected:
    virtual void initModels();
    virtual void initUi();

    std::shared_ptr<sqnd::common::AsyncTask> createReloadTask() override { return reloadData(); }
    sqnd::common::AbstractTaskManager* componentTaskManager() override
    {
        return static_cast<sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>*>(this);
    }
    QWidget* componentWidget() override { return this; }

private:
    void runInitialization();

    QList<std::function<bool()>> leaveBlockers;
    QPointer<QWidget> container;
    bool initialized = false;
};

} // namespace orvane::client
