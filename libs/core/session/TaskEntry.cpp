#include "libs/core/session/TaskEntry.h"

namespace orvane::client::core {

TaskEntry::TaskEntry(QUuid key_, std::shared_ptr<sqnd::common::AsyncTask> task_, Texts texts_,
                     QList<std::shared_ptr<TaskAction>> actions_, bool showRunning_, bool showOutcome_)
    : key(key_)
    , task(std::move(task_))
    , texts(std::move(texts_))
    , actions(std::move(actions_))
    , showRunning(showRunning_)
    , showOutcome(showOutcome_)
{
}

QString TaskEntry::getStateText() const
{
    switch (state) {
    case State::Running: return texts.runningText;
    case State::Succeeded: return texts.successText;
    case State::Failed: return texts.failureText;
    }
    return {};
}

} // namespace orvane::client::core
