#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

#include <functional>

namespace orvane::test {

// Waits for the condition while the calling (GUI) thread keeps processing its events; false when
// the time runs out first.
inline bool waitUntil(const std::function<bool()>& condition, int milliseconds = 5000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// For what must not happen: true when the condition stays false for the whole time, while the
// calling thread keeps processing its events; false as soon as it turns true.
inline bool staysFalse(const std::function<bool()>& condition, int milliseconds = 300)
{
    return !waitUntil(condition, milliseconds);
}

} // namespace orvane::test
