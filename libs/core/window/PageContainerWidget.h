#pragma once

#include "libs/tasks/TaskManager.h"

#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace orvane::common {
class IDockableWidgetBase;
}

namespace orvane::client {

// The window of an undocked dockable widget. It owns the task manager that the widget's
// factory receives and refuses to close while the widget cannot close.
class PageContainerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PageContainerWidget(QWidget* parent = nullptr);
    ~PageContainerWidget() override;

    sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* taskManager();

    // Takes the widget into the window (the window owns it from then on).
    void setDockable(common::IDockableWidgetBase* dockable);
    common::IDockableWidgetBase* getDockable() const { return dockable; }

    void setPageTitle(const QString& title);
    bool canClose() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledRoot>> manager;
    common::IDockableWidgetBase* dockable = nullptr;
    QVBoxLayout* layout = nullptr;
};

} // namespace orvane::client
