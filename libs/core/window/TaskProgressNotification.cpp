#include "libs/core/window/TaskProgressNotification.h"

#include "libs/core/session/ITaskRegistry.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orvane::client {

TaskProgressNotification::TaskProgressNotification(std::shared_ptr<core::ITaskRegistry> taskRegistry, QWidget* parent)
    : QWidget(parent)
    , taskRegistry(std::move(taskRegistry))
{
    setObjectName(QStringLiteral("taskProgressNotification"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    label = new QLabel(this);
    label->setWordWrap(true);
    layout->addWidget(label);
    if (this->taskRegistry) {
        connect(this->taskRegistry->meta(), &core::details::ITaskRegistryMeta::runningTasksChanged, this,
                &TaskProgressNotification::setRunningTaskCount);
        setRunningTaskCount(this->taskRegistry->getRunningTaskCount());
    } else {
        setRunningTaskCount(0);
    }
}

TaskProgressNotification::~TaskProgressNotification() = default;

void TaskProgressNotification::setRunningTaskCount(int count)
{
    label->setText(tr("%n background task(s) running", nullptr, count));
    setVisible(count > 0);
}

} // namespace orvane::client

#include "moc_TaskProgressNotification.cpp"
