#pragma once

#include "libs/tasks/AsyncFunction.h"
#include "tests/support/WaitUntil.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/AsyncTaskService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

// A task service per test, and bounded waits that keep the main thread's events flowing.
class TaskTestFixture : public ::testing::Test
{
protected:
    void SetUp() override { service = std::make_shared<sqnd::common::AsyncTaskService>(); }

    void TearDown() override
    {
        // Nothing of one test may leak into the next: pending work is ended within a bound.
        service->shutdown(2000);
        service.reset();
    }

    static bool waitUntil(const std::function<bool()>& condition, int milliseconds = 5000)
    {
        return orvane::test::waitUntil(condition, milliseconds);
    }

    static bool onGuiThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

    // A gate a task body waits at (never longer than the bound), opened by the test.
    struct Gate
    {
        std::atomic<bool> open{false};
        void wait(int milliseconds = 5000) const
        {
            QDeadlineTimer deadline(milliseconds);
            while (!open.load() && !deadline.hasExpired())
                QThread::msleep(1);
        }
    };

    std::shared_ptr<sqnd::common::AsyncTaskService> service;
};
