#include "libs/core/session/TaskRegistry.h"

#include "libs/common/APIException.h"
#include "libs/core/widgets/MessageBoxPresenter.h"
#include "libs/tasks/AsyncTask.h"

#include <QDebug>
#include <QMetaObject>

#include <stdexcept>

namespace orvane::client::core {

namespace {

// The failure's own message: the server's for an API error, else the exception's text.
QString failureMessage(const std::shared_ptr<sqnd::common::AsyncTask>& task)
{
    try {
        task->throwStoredException();
    } catch (const common::APIException& e) {
        return e.getMessage();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error.");
    }
    return QString();
}

} // namespace

TaskRegistry::TaskRegistry()
    : alive(std::make_shared<bool>(true))
{
}

TaskRegistry::~TaskRegistry()
{
    *alive = false;
}

void TaskRegistry::start()
{
    started = true;
}

int TaskRegistry::getRunningTaskCount() const
{
    int count = 0;
    for (const auto& entry : tasks)
        if (entry->getState() == TaskEntry::State::Running)
            ++count;
    return count;
}

std::shared_ptr<TaskEntry> TaskRegistry::registerTask(std::shared_ptr<sqnd::common::AsyncTask> task,
                                                      const QString& title, const QString& successText,
                                                      const QString& failureText, const QString& runningText,
                                                      const QList<std::shared_ptr<TaskAction>>& actions,
                                                      bool showRunning, bool showOutcome, std::optional<int> priority)
{
    if (!task)
        throw std::invalid_argument("TaskRegistry::registerTask: no task");
    auto entry = std::make_shared<TaskEntry>(QUuid::createUuid(), task,
                                             TaskEntry::Texts{title, successText, failureText, runningText}, actions,
                                             showRunning, showOutcome);
    tasks.insert(entry->getKey(), entry);
    qInfo().noquote() << "Background task registered:" << title;

    const auto state = task->getState();
    if (state != sqnd::common::AsyncTask::Created && !task->isRunning()) {
        // Ended before it was handed over.
        onEnded(entry, state == sqnd::common::AsyncTask::Finished);
        return entry;
    }
    const std::weak_ptr<bool> registryAlive = alive;
    std::weak_ptr<TaskEntry> weakEntry = entry;
    task->onEnded(
        [this, registryAlive, weakEntry](std::shared_ptr<sqnd::common::AsyncTask>, bool ok) {
            const auto isAlive = registryAlive.lock();
            const auto ended = weakEntry.lock();
            if (isAlive && *isAlive && ended)
                onEnded(ended, ok);
        },
        false, nullptr);
    emit meta()->runningTasksChanged(getRunningTaskCount());
    emit meta()->taskStateChanged(entry->getKey());
    if (state == sqnd::common::AsyncTask::Created) {
        std::optional<sqnd::common::AsyncTask::Priority> runPriority;
        if (priority)
            runPriority = static_cast<sqnd::common::AsyncTask::Priority>(*priority);
        task->runUnmanaged(runPriority);
    }
    return entry;
}

void TaskRegistry::onEnded(const std::shared_ptr<TaskEntry>& entry, bool ok)
{
    entry->setState(ok ? TaskEntry::State::Succeeded : TaskEntry::State::Failed);
    if (ok) {
        qInfo().noquote() << "Background task finished:" << entry->getTexts().title;
    } else {
        entry->setError(failureMessage(entry->getTask()));
        qWarning().noquote() << "Background task failed:" << entry->getTexts().title << "-" << entry->getError();
    }
    emit meta()->runningTasksChanged(getRunningTaskCount());
    emit meta()->taskStateChanged(entry->getKey());
    if (!entry->isOutcomeShown())
        return;
    // After the task's other continuations: a box must not stall them.
    const std::weak_ptr<bool> registryAlive = alive;
    QMetaObject::invokeMethod(
        meta(),
        [this, registryAlive, entry] {
            const auto isAlive = registryAlive.lock();
            if (isAlive && *isAlive)
                showOutcome(entry);
        },
        Qt::QueuedConnection);
}

void TaskRegistry::showOutcome(const std::shared_ptr<TaskEntry>& entry)
{
    const bool succeeded = entry->getState() == TaskEntry::State::Succeeded;
    MessageBoxPresenter::Request request;
    request.title = entry->getTexts().title;
    request.text = succeeded ? entry->getTexts().successText : entry->getTexts().failureText;
    if (!succeeded && request.text.isEmpty())
        request.text = entry->getError();
    if (request.text.isEmpty())
        return;
    request.icon = succeeded ? QMessageBox::Information : QMessageBox::Warning;
    QList<std::shared_ptr<TaskAction>> offered;
    if (succeeded) {
        for (const auto& action : entry->getActions()) {
            if (action && action->getAction()) {
                offered.append(action);
                request.customButtons.append({action->getText(), QMessageBox::ActionRole});
            }
        }
        if (!offered.isEmpty())
            request.customButtons.append({QMessageBox::tr("OK"), QMessageBox::AcceptRole});
    }
    const MessageBoxPresenter::Answer answer = MessageBoxPresenter::show(request);
    if (answer.customButton >= 0 && answer.customButton < offered.size())
        offered.at(answer.customButton)->getAction()();
}

} // namespace orvane::client::core
