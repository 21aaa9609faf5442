#include "libs/core/window/TaskProgressNotification.h"

#include "libs/core/session/ITaskRegistry.h"

#include <QLabel>
#include <QStringList>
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
    label->setTextFormat(Qt::PlainText); // titles may carry file names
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

// The count, then what each task that asked for it says while it runs.
void TaskProgressNotification::setRunningTaskCount(int count)
{
    QStringList lines{tr("%n background task(s) running", nullptr, count)};
    if (taskRegistry) {
        for (const auto& entry : taskRegistry->getTasks()) {
            if (entry->getState() != core::TaskEntry::State::Running || !entry->isRunningShown()
                || entry->getTexts().runningText.isEmpty())
                continue;
            const QString& title = entry->getTexts().title;
            lines.append(title.isEmpty() ? entry->getTexts().runningText
                                         : title + QStringLiteral(": ") + entry->getTexts().runningText);
        }
    }
    label->setText(lines.join(QLatin1Char('\n')));
    setVisible(count > 0);
}

} // namespace orvane::client

#include "moc_TaskProgressNotification.cpp"
