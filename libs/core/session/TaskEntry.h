#pragma once

#include "libs/core/session/TaskAction.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <memory>

namespace sqnd::common {
class AsyncTask;
}

namespace orvane::client::core {

// One background task of the registry with the texts that describe it.
class TaskEntry
{
public:
    enum class State
    {
        Running,
        Succeeded,
        Failed
    };

    struct Texts
    {
        QString title;
        QString successText;
        QString failureText;
        QString runningText;
    };

    TaskEntry(QUuid key, std::shared_ptr<sqnd::common::AsyncTask> task, Texts texts,
              QList<std::shared_ptr<TaskAction>> actions, bool showRunning, bool showOutcome);

    QUuid getKey() const { return key; }
    std::shared_ptr<sqnd::common::AsyncTask> getTask() const { return task; }
    const Texts& getTexts() const { return texts; }
    QList<std::shared_ptr<TaskAction>> getActions() const { return actions; }
    bool isRunningShown() const { return showRunning; }
    bool isOutcomeShown() const { return showOutcome; }

    State getState() const { return state; }
    void setState(State newState) { state = newState; }
    // The text for the state: running, success or failure.
    QString getStateText() const;
    // The failure's own message, when the task failed with one.
    QString getError() const { return error; }
    void setError(const QString& text) { error = text; }

private:
    QUuid key;
    std::shared_ptr<sqnd::common::AsyncTask> task;
    Texts texts;
    QList<std::shared_ptr<TaskAction>> actions;
    bool showRunning;
    bool showOutcome;
    State state = State::Running;
    QString error;
};

} // namespace orvane::client::core
