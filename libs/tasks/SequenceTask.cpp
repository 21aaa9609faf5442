#include "libs/tasks/SequenceTask.h"

#include <stdexcept>

namespace sqnd::common {

namespace compositedetails {
// The exception a composite keeps for a step that did not finish.
std::exception_ptr stepFailure(const std::shared_ptr<AsyncTask>& step)
{
    if (auto stored = step->getStoredException())
        return stored;
    switch (step->getState()) {
    case AsyncTask::Canceled:
        return std::make_exception_ptr(std::runtime_error("A step of the task was cancelled."));
    case AsyncTask::TimedOut:
        return std::make_exception_ptr(std::runtime_error("A step of the task timed out."));
    case AsyncTask::Terminated:
        return std::make_exception_ptr(std::runtime_error("A step of the task was terminated."));
    default:
        return std::make_exception_ptr(std::runtime_error("A step of the task failed."));
    }
}

// Stops a step that is under way when its composite ends from outside.
void stopStep(const std::shared_ptr<AsyncTask>& step, AsyncTask::State reason)
{
    if (!step || !step->isRunning())
        return;
    if (reason == AsyncTask::Canceled)
        step->cancel();
    else
        step->terminate();
}
} // namespace compositedetails

SequenceTask::SequenceTask(std::shared_ptr<AsyncTaskService> service, QList<std::shared_ptr<AsyncTask>> steps)
    : AsyncTask(std::move(service), TaskFunction())
    , steps(std::move(steps))
{
}

SequenceTask::~SequenceTask()
{
    stepListener.disconnect();
}

void SequenceTask::runCore(Priority priority)
{
    startStep(currentRun(), 0, priority);
}

void SequenceTask::startStep(quint64 sequenceRun, int index, Priority priority)
{
    stepListener.disconnect();
    currentStep.reset();
    if (sequenceRun != currentRun() || getState() != Running)
        return;
    // Null entries are skipped.
    while (index < steps.size() && !steps.at(index))
        ++index;
    if (index >= steps.size()) {
        completeRun(sequenceRun, true, nullptr);
        return;
    }
    auto step = steps.at(index);
    currentStep = step;
    std::weak_ptr<AsyncTask> weakSelf = weak_from_this();
    step->runUnmanaged(priority);
    const quint64 stepRun = step->currentRun();
    stepListener = step->addEndListener([weakSelf, sequenceRun, stepRun, index, priority](std::shared_ptr<AsyncTask> ended,
                                                                                          quint64 endedRun) {
        auto self = std::static_pointer_cast<SequenceTask>(weakSelf.lock());
        if (!self || endedRun != stepRun)
            return;
        if (ended->getState() == Finished)
            self->startStep(sequenceRun, index + 1, priority);
        else {
            self->stepListener.disconnect();
            self->currentStep.reset();
            self->completeRun(sequenceRun, false, compositedetails::stepFailure(ended));
        }
    });
}

void SequenceTask::abortCore(State reason)
{
    compositedetails::stopStep(currentStep, reason);
}

} // namespace sqnd::common
