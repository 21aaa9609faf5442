#include "libs/tasks/ParallelTask.h"

#include <stdexcept>

namespace sqnd::common {

namespace compositedetails {
std::exception_ptr stepFailure(const std::shared_ptr<AsyncTask>& step);
void stopStep(const std::shared_ptr<AsyncTask>& step, AsyncTask::State reason);
} // namespace compositedetails

ParallelTask::ParallelTask(std::shared_ptr<AsyncTaskService> service, QList<std::shared_ptr<AsyncTask>> steps)
    : AsyncTask(std::move(service), TaskFunction())
    , steps(std::move(steps))
{
}

ParallelTask::~ParallelTask()
{
    disconnectSteps();
}

void ParallelTask::disconnectSteps()
{
    for (auto& listener : stepListeners)
        listener.disconnect();
    stepListeners.clear();
}

void ParallelTask::runCore(Priority priority)
{
    disconnectSteps();
    const quint64 parallelRun = currentRun();
    firstFailure = nullptr;
    pendingSteps = 0;
    for (const auto& step : steps)
        if (step)
            ++pendingSteps;
    if (pendingSteps == 0) {
        completeRun(parallelRun, true, nullptr);
        return;
    }
    std::weak_ptr<AsyncTask> weakSelf = weak_from_this();
    for (const auto& step : steps) {
        if (!step)
            continue;
        step->runUnmanaged(priority);
        const quint64 stepRun = step->currentRun();
        stepListeners.push_back(step->addEndListener([weakSelf, parallelRun, stepRun](std::shared_ptr<AsyncTask> ended,
                                                                                      quint64 endedRun) {
            auto self = std::static_pointer_cast<ParallelTask>(weakSelf.lock());
            if (self && endedRun == stepRun)
                self->stepEnded(parallelRun, ended);
        }));
    }
}

void ParallelTask::stepEnded(quint64 parallelRun, const std::shared_ptr<AsyncTask>& step)
{
    if (parallelRun != currentRun())
        return;
    if (step->getState() != Finished && !firstFailure)
        firstFailure = compositedetails::stepFailure(step);
    if (--pendingSteps > 0)
        return;
    disconnectSteps();
    completeRun(parallelRun, !firstFailure, firstFailure);
}

void ParallelTask::abortCore(State reason)
{
    for (const auto& step : steps)
        compositedetails::stopStep(step, reason);
}

} // namespace sqnd::common
