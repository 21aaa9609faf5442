#pragma once

#include "libs/tasks/AsyncTask.h"

#include <QList>

#include <vector>

namespace sqnd::common {

// Runs its steps together and ends when every step has ended: finished when all finished,
// otherwise failed with the exception of the first step that did not finish.
class ParallelTask : public AsyncTask
{
public:
    ParallelTask(std::shared_ptr<AsyncTaskService> service, QList<std::shared_ptr<AsyncTask>> steps);
    ~ParallelTask() override;

protected:
    void runCore(Priority priority) override;
    void abortCore(State reason) override;

private:
    void stepEnded(quint64 parallelRun, const std::shared_ptr<AsyncTask>& step);
    void disconnectSteps();

    QList<std::shared_ptr<AsyncTask>> steps;
    std::vector<DelegateConnection> stepListeners;
    int pendingSteps = 0;
    std::exception_ptr firstFailure;
};

} // namespace sqnd::common
