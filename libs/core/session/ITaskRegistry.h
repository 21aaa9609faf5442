#pragma once

#include "libs/core/session/ITaskRegistryMeta.h"
#include "libs/core/session/TaskAction.h"
#include "libs/core/session/TaskEntry.h"
#include "libs/tasks/ITypedClientService.h"

#include <QList>
#include <QMap>
#include <QUuid>

#include <memory>
#include <optional>

namespace sqnd::common {
class AsyncTask;
}

namespace orvane::client::core {

// Background tasks and automated reports of the session.
class ITaskRegistry : public sqnd::common::ITypedClientService<ITaskRegistry, details::ITaskRegistryMeta>
{
public:
    ~ITaskRegistry() override = default;

    virtual void start() = 0;
    virtual int getRunningTaskCount() const = 0;

    // Takes over a task: starts it when it is not started yet (with the priority, when given),
    // follows it and tells the operator how it went. With `showRunning` the running text is
    // shown while it runs; with `showOutcome` the success text (with the actions as buttons) or
    // the failure text is shown when it ends. Empty texts show nothing.
    virtual std::shared_ptr<TaskEntry> registerTask(std::shared_ptr<sqnd::common::AsyncTask> task, const QString& title,
                                                    const QString& successText, const QString& failureText,
                                                    const QString& runningText,
                                                    const QList<std::shared_ptr<TaskAction>>& actions,
                                                    bool showRunning, bool showOutcome,
                                                    std::optional<int> priority) = 0;
    // The registered tasks by key, the ended ones included.
    virtual QMap<QUuid, std::shared_ptr<TaskEntry>> getTasks() const = 0;
};

} // namespace orvane::client::core
