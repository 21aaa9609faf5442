#include "tests/libs/tasks/TaskTestFixture.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <stdexcept>

using sqnd::common::AsyncTask;

class CompositeTaskTest : public TaskTestFixture
{
protected:
    // A step that records its name (after sleeping a while, so that order is not an accident).
    std::shared_ptr<AsyncTask> step(const QString& name, int sleepMs = 0)
    {
        return service->createTask([this, name, sleepMs](std::shared_ptr<AsyncTask>) {
            if (sleepMs > 0)
                QThread::msleep(sleepMs);
            QMutexLocker lock(&mutex);
            order << name;
        });
    }

    QStringList recorded()
    {
        QMutexLocker lock(&mutex);
        return order;
    }

    QMutex mutex;
    QStringList order;
};

TEST_F(CompositeTaskTest, SequenceRunsItsStepsInOrderAfterEachOnesContinuations)
{
    auto first = step("first", 40);
    auto second = step("second", 0);
    first->onFinished([this](std::shared_ptr<AsyncTask>) {
        QMutexLocker lock(&mutex);
        order << "first continuation";
    });
    bool finished = false;
    auto sequence = service->createSequence({first, second, step("third", 10)});
    sequence->onFinished([&](std::shared_ptr<AsyncTask>) { finished = true; });

    sequence->runSync();

    EXPECT_TRUE(finished);
    EXPECT_EQ(sequence->getState(), AsyncTask::Finished);
    EXPECT_EQ(recorded(), (QStringList{"first", "first continuation", "second", "third"}));
}

TEST_F(CompositeTaskTest, FailingStepEndsTheSequenceWithItsException)
{
    auto failing = service->createTask([](std::shared_ptr<AsyncTask>) { throw std::invalid_argument("step two broke"); });
    auto last = step("last");
    bool sequenceFailed = false;
    auto sequence = service->createSequence({step("first"), failing, last});
    sequence->onFailed([&](std::shared_ptr<AsyncTask>) { sequenceFailed = true; });

    sequence->runSync();

    EXPECT_TRUE(sequenceFailed);
    EXPECT_EQ(sequence->getState(), AsyncTask::Failed);
    EXPECT_EQ(failing->getState(), AsyncTask::Failed);
    EXPECT_EQ(last->getState(), AsyncTask::Created); // never started
    EXPECT_EQ(recorded(), (QStringList{"first"}));
    EXPECT_THROW(sequence->throwStoredException(), std::invalid_argument);
}

TEST_F(CompositeTaskTest, ParallelRunsItsStepsTogetherAndEndsWhenAllEnded)
{
    // Each step waits (bounded) until the other has started: only a true parallel run finishes quickly.
    std::atomic<int> started{0};
    auto rendezvous = [this, &started](const QString& name) {
        return service->createTask([this, &started, name](std::shared_ptr<AsyncTask>) {
            ++started;
            QDeadlineTimer deadline(3000);
            while (started.load() < 2 && !deadline.hasExpired())
                QThread::msleep(1);
            QMutexLocker lock(&mutex);
            order << (started.load() == 2 ? name : name + " alone");
        });
    };
    auto parallel = service->createParallel({rendezvous("a"), rendezvous("b")});
    parallel->runSync();

    EXPECT_EQ(parallel->getState(), AsyncTask::Finished);
    QStringList seen = recorded();
    seen.sort();
    EXPECT_EQ(seen, (QStringList{"a", "b"}));
}

TEST_F(CompositeTaskTest, FailingStepFailsTheParallelTaskAfterTheOthersEnded)
{
    auto failing = service->createTask([](std::shared_ptr<AsyncTask>) { throw std::runtime_error("one of many"); });
    auto slow = step("slow", 50);
    auto parallel = service->createParallel({failing, slow});

    parallel->runSync();

    EXPECT_EQ(parallel->getState(), AsyncTask::Failed);
    EXPECT_EQ(slow->getState(), AsyncTask::Finished);
    EXPECT_THROW(parallel->throwStoredException(), std::runtime_error);
}

TEST_F(CompositeTaskTest, EmptyCompositesFinishAtOnce)
{
    EXPECT_EQ(service->createSequence({})->runSync()->getState(), AsyncTask::Finished);
    EXPECT_EQ(service->createParallel({})->runSync()->getState(), AsyncTask::Finished);
}

TEST_F(CompositeTaskTest, CancellingASequenceCancelsItsRunningStep)
{
    Gate gate;
    auto blocked = service->createTask([&](std::shared_ptr<AsyncTask>) { gate.wait(); });
    bool stepCanceled = false;
    blocked->onCanceled([&](std::shared_ptr<AsyncTask>) { stepCanceled = true; });
    auto later = step("later");
    auto sequence = service->createSequence({blocked, later});

    sequence->runUnmanaged();
    ASSERT_TRUE(waitUntil([&] { return blocked->getState() == AsyncTask::Running; }));
    sequence->cancel();
    ASSERT_TRUE(waitUntil([&] { return stepCanceled; }));
    gate.open = true;
    EXPECT_TRUE(orvane::test::staysFalse([&] { return later->getState() != AsyncTask::Created; }, 50));

    EXPECT_EQ(sequence->getState(), AsyncTask::Canceled);
    EXPECT_EQ(later->getState(), AsyncTask::Created);
}

TEST_F(CompositeTaskTest, TimedOutParallelTerminatesItsSteps)
{
    Gate gate;
    bool terminated = false;
    auto blocked = service->createTask([&](std::shared_ptr<AsyncTask>) { gate.wait(); });
    blocked->onTerminated([&](std::shared_ptr<AsyncTask>) { terminated = true; });
    auto parallel = service->createParallel({blocked});
    parallel->setTimeout(40)->runUnmanaged();

    ASSERT_TRUE(waitUntil([&] { return terminated; }));
    gate.open = true;
    EXPECT_EQ(parallel->getState(), AsyncTask::TimedOut);
    EXPECT_EQ(blocked->getState(), AsyncTask::Terminated);
}
