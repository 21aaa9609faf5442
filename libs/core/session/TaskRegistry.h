#pragma once

#include "libs/core/session/ITaskRegistry.h"

#include <atomic>
#include <memory>

namespace orvane::client::core {

// Background tasks of the session that outlive their screens (session scope). Outcomes are
// told through the message presenter once the task's own continuations have run.
class TaskRegistry : public ITaskRegistry
{
public:
    TaskRegistry();
    ~TaskRegistry() override;

    void start() override;
    int getRunningTaskCount() const override;

    std::shared_ptr<TaskEntry> registerTask(std::shared_ptr<sqnd::common::AsyncTask> task, const QString& title,
                                            const QString& successText, const QString& failureText,
                                            const QString& runningText,
                                            const QList<std::shared_ptr<TaskAction>>& actions, bool showRunning,
                                            bool showOutcome, std::optional<int> priority) override;
    QMap<QUuid, std::shared_ptr<TaskEntry>> getTasks() const override { return tasks; }

    bool isStarted() const { return started; }

private:
    void onEnded(const std::shared_ptr<TaskEntry>& entry, bool ok);
    void showOutcome(const std::shared_ptr<TaskEntry>& entry);

    std::atomic<bool> started{false};
    QMap<QUuid, std::shared_ptr<TaskEntry>> tasks;
    // Continuations of tasks that outlive the registry find it gone.
    std::shared_ptr<bool> alive;
};

} // namespace orvane::client::core
