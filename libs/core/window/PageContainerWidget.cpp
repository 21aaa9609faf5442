#include "libs/core/window/PageContainerWidget.h"

#include "libs/core/screens/IDockableWidgetBase.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace orvane::client {

PageContainerWidget::PageContainerWidget(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , manager(std::make_unique<sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledRoot>>())
    , layout(new QVBoxLayout(this))
{
    layout->setContentsMargins(0, 0, 0, 0);
    setAttribute(Qt::WA_DeleteOnClose);
}

PageContainerWidget::~PageContainerWidget()
{
    // The widget's task manager hangs on ours: end the widget while ours still exists.
    if (dockable) {
        QWidget* inner = dockable->widget();
        dockable = nullptr;
        delete inner;
    }
    manager->finishManagedTasks();
}

sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* PageContainerWidget::taskManager()
{
    return manager.get();
}

void PageContainerWidget::setDockable(common::IDockableWidgetBase* newDockable)
{
    dockable = newDockable;
    if (!dockable)
        return;
    layout->addWidget(dockable->widget());
    dockable->setContainer(this);
}

void PageContainerWidget::setPageTitle(const QString& title)
{
    setWindowTitle(title);
}

bool PageContainerWidget::canClose() const
{
    return !dockable || dockable->canClose();
}

void PageContainerWidget::closeEvent(QCloseEvent* event)
{
    if (!canClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace orvane::client

#include "moc_PageContainerWidget.cpp"
