#pragma once

#include "libs/tasks/AsyncTask.h"

#include <QList>

namespace sqnd::common {

// Runs its steps one after the other, each started once the one before it has finished (and
// its continuations have run). The first step that does not finish ends the sequence as
// failed with that step's exception; the later steps are not started.
class SequenceTask : public AsyncTask
{
public:
    SequenceTask(std::shared_ptr<AsyncTaskService> service, QList<std::shared_ptr<AsyncTask>> steps);
    ~SequenceTask() override;

protected:
    void runCore(Priority priority) override;
    void abortCore(State reason) override;

private:
    void startStep(quint64 sequenceRun, int index, Priority priority);

    QList<std::shared_ptr<AsyncTask>> steps;
    DelegateConnection stepListener;
    std::shared_ptr<AsyncTask> currentStep;
};

} // namespace sqnd::common
